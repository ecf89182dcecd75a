#include "about/infowindows.h"

#include "about/about.h"
#include "about/licenceviewer.h"
#include "about/splash.h"
#include "services/names.h"
#include "services/forms.h"

namespace numora {

void registerInfoWindows(Forms &forms)
{
    forms.registerForm(names::About, [] { return new About; });
    forms.registerForm(names::Licence, [] { return new LicenceViewer; });
    forms.registerForm(names::Splash, [] { return new Splash; });
}

} // namespace numora
