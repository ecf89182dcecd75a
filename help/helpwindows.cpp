#include "help/helpwindows.h"

#include "help/helpwindow.h"
#include "help/videowindow.h"
#include "services/forms.h"
#include "services/messages.h"
#include "services/modules.h"
#include "services/names.h"
#include "services/programfolder.h"

namespace numora {

void registerHelpWindows(Forms &forms)
{
    forms.registerForm(names::Help, [] { return new HelpWindow; });
    forms.registerForm(names::Video, &loadVideoWindow);
}

QWidget *loadVideoWindow()
{
    using Create = QWidget *(*)();
    if (const auto create = reinterpret_cast<Create>(
            moduleEntry(programFile(QStringLiteral("numora-video")), "video", "numoraCreateVideoWindow")))
        return create();
    messages().show(VideoWindow::kFailureText, MsgButtons::Ok, {}, MsgIcon::Critical);
    return nullptr;
}

} // namespace numora
