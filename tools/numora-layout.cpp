// numora-layout FILE: writes where every window of the program puts its controls, as the
// program itself lays them out, for the scripts that drive the real program (the end-to-end
// tests, the random user, the help video, the guide pictures and the memory bench).
//
// Each registered window is made in its first state, English captions, and walked: its title,
// client size and every named control's place in the window's client pixels. The program's
// version and the title of its message boxes come along, so no script types them.
#include "help/helpwindows.h"
#include "about/infowindows.h"
#include "help/videoplayer.h"
#include "help/videowindow.h"
#include "engine/custom.h"
#include "language/language.h"
#include "numora/version.h"
#include "screens/screens.h"
#include "services/forms.h"
#include "services/messages.h"
#include "services/names.h"
#include "services/programfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSaveFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <string>

namespace {

using namespace numora;

// The windows' load steps may want to say something (a document missing beside the tool):
// nothing is shown, the text goes to the error output.
class QuietMessages : public Messages
{
protected:
    MsgAnswer showBox(const QString &text, MsgButtons, const QString &, MsgIcon, QWidget *) override
    {
        std::fprintf(stderr, "numora-layout: the window said: %s\n", qPrintable(text));
        return MsgAnswer::Ok;
    }
};

// The video window is measured, not played: a real player would still be loading its media
// libraries in a thread of its own when the tool ends, and a library loaded while the process
// unloads its libraries brought it down now and then.
class StillPlayer : public VideoPlayer
{
public:
    void open() override {}
    void play() override {}
    void setDisplay(VideoPicture *) override {}
    void close() override {}
};

QString captionOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    if (auto *box = qobject_cast<const QLineEdit *>(w))
        return box->text();
    return {};
}

QJsonObject controlsOf(QWidget *window)
{
    QJsonObject controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        const QString name = child->objectName();
        // Qt's own parts (a scroll area's viewport, a scroll bar) are named with "qt_".
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || child->isWindow())
            continue;
        const QPoint at = child->mapTo(window, QPoint(0, 0));
        // What a click at the control's centre reaches: the control (or a part of it), or
        // whatever lies above it there.
        const QPoint centre = at + QPoint(child->width() / 2, child->height() / 2);
        QWidget *hit = window->rect().contains(centre) ? window->childAt(centre) : nullptr;
        while (hit && hit != child && hit->objectName().startsWith(QLatin1String("qt_")))
            hit = hit->parentWidget();
        QJsonObject control{{"x", at.x()},
                            {"y", at.y()},
                            {"width", child->width()},
                            {"height", child->height()},
                            {"class", QString::fromLatin1(child->metaObject()->className())},
                            {"shown", child->isVisibleTo(window)},
                            {"reached", hit == child || (hit && child->isAncestorOf(hit))}};
        if (hit && hit != child && !child->isAncestorOf(hit) && !hit->objectName().isEmpty())
            control.insert("coveredBy", hit->objectName());
        if (const QString caption = captionOf(child); !caption.isEmpty())
            control.insert("caption", caption);
        controls.insert(name, control);
    }
    return controls;
}

} // namespace

int main(int argc, char *argv[])
{
    // Windows' own platform there (under Wine's null display driver when built here): Qt's
    // offscreen platform on Windows knows none of the system's fonts, which size the controls.
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr,
                     "Usage: numora-layout PROGRAM-FOLDER FILE\n"
                     "Writes to FILE (JSON) every window of Numora by its name: its title, its\n"
                     "client size and each named control's place in client pixels, with the\n"
                     "program's version. PROGRAM-FOLDER holds the program's documents.\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Numora"));
    QuietMessages quiet;
    setMessages(&quiet);
    setProgramFolder(args.at(1));
    applyLanguage(English);
    // The custom lottery at its most balls, so that its entry screen shows every number button.
    engine::cstNext({"6", "6", std::to_string(engine::cstRange(engine::CstRow::BallsIn).high)});

    Forms &registry = forms();
    registerScreens(registry);
    registerHelpWindows(registry);
    registerInfoWindows(registry);
    registry.registerForm(names::Video, [] { return new VideoWindow(new StillPlayer); });

    const QStringList windows{names::MainWindow,   names::Entry649,    names::EntryS7,      names::EntryCst,
                              names::SelectPrn649, names::SelectPrnS7, names::SelectPrnCst, names::Display649,
                              names::DisplayS7,    names::DisplayCst,  names::Odds,         names::LottSet,
                              names::Help,         names::Video,       names::About,        names::Licence,
                              names::Splash};
    QJsonObject all;
    for (const QString &name : windows) {
        QWidget *window = registry.form(name);
        if (!window) {
            std::fprintf(stderr, "numora-layout: no window %s\n", qPrintable(name));
            return 1;
        }
        all.insert(name,
                   QJsonObject{{"title", window->windowTitle()},
                               {"width", window->width()},
                               {"height", window->height()},
                               {"controls", controlsOf(window)}});
    }
    registry.unloadAll();
    setMessages(nullptr);

    const QJsonObject layout{{"version", QString::fromLatin1(kVersion)}, {"boxTitle", kAppTitle}, {"windows", all}};
    QSaveFile file(args.at(2));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(QJsonDocument(layout).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        std::fprintf(stderr, "numora-layout: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
