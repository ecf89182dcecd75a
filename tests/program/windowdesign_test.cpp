/*
 * Builds each window straight from its constructor and compares it with its design: title, client
 * size converted from twips, fixed size, font family, point size and weight, and whether it sets
 * an icon of its own and which one. Each case is made, checked and deleted in turn, so no window
 * outlives its iteration. At the end no message box may have been shown by any of the
 * constructors.
 */
#include "program_fixture.h"

#include "numora/version.h"

#include "about/about.h"
#include "about/licenceviewer.h"
#include "assets/pictures.h"
#include "help/helpwindow.h"
#include "screens/displaywindow.h"
#include "screens/entryscreen.h"
#include "screens/mainwindow.h"
#include "screens/oddswindow.h"
#include "screens/selectionscreen.h"
#include "screens/settingswindow.h"
#include "services/fonts.h"
#include "services/geometry.h"

#include <functional>
#include <memory>

using namespace numora;
using engine::LottKind;

namespace {

// One row of the design table; window is only the label SCOPED_TRACE prints when a check fails.
struct DesignCase
{
    const char *window;
    // Makes a new window on each call; the test owns it and deletes it.
    std::function<QWidget *()> create;
    QString title;
    const char *icon; // nullptr: the window sets none of its own
    int clientWidth;  // twips
    int clientHeight;
    QFont font;
};

} // namespace

// Each window as it is made: its caption, icon, client size and font as designed.
TEST_F(ProgramTest, EveryWindowCarriesItsDesignedCaptionIconSizeAndFont)
{
    const QFont control = controlFont();
    // The bold 9.75-point design font of the Super 7 and custom display windows; the 6/49 display
    // window uses designFont() with its defaults.
    const QFont boldDisplay = designFont(9.75, true);
    const DesignCase cases[] = {
        {"main", [] { return new MainWindow; }, QStringLiteral("Corvane Numora ") + QLatin1String(kVersion),
         "icon-numora", 4920, 4980, control},
        {"entry 6/49", [] { return new EntryScreen(LottKind::SixFortyNine); }, "Numora- Enter  6 lucky numbers",
         "icon-649", 5775, 5370, control},
        {"entry Super 7", [] { return new EntryScreen(LottKind::SuperSeven); }, "Enter 7 lucky numbers", "icon-s7",
         5760, 5370, control},
        {"entry custom", [] { return new EntryScreen(LottKind::Custom); }, "Enter Custom Lottery ", "icon-cst", 5520,
         5580, control},
        {"selections 6/49", [] { return new SelectionScreen(LottKind::SixFortyNine); },
         "Number of 649 selections and Print", "icon-649", 3975, 3495, control},
        {"selections Super 7", [] { return new SelectionScreen(LottKind::SuperSeven); }, "Super 7 selections and print",
         "icon-s7", 3975, 3735, control},
        {"selections custom", [] { return new SelectionScreen(LottKind::Custom); },
         "Custom lottery selections and print", "icon-cst", 3975, 3735, control},
        {"display 6/49", [] { return new DisplayWindow(LottKind::SixFortyNine); }, "Numora", "icon-649", 2310, 4815,
         designFont()},
        {"display Super 7", [] { return new DisplayWindow(LottKind::SuperSeven); }, "Super 7", "icon-s7", 2355, 4890,
         boldDisplay},
        {"display custom", [] { return new DisplayWindow(LottKind::Custom); }, "Custom lottery", "icon-cst", 2670, 4890,
         boldDisplay},
        {"odds", [] { return new OddsWindow; }, "Odds of lotteries", nullptr, 5430, 3270, control},
        {"settings", [] { return new SettingsWindow; }, "Custom Lottery Settings", "icon-settings", 4725, 2655,
         control},
        {"help", [] { return new HelpWindow; }, "Numora Help", nullptr, 6735, 5700, control},
        {"about", [] { return new About; }, "About Numora", "icon-numora", 6015, 6135, control},
        {"licence", [] { return new LicenceViewer; }, "Numora End User License Agreement", "icon-numora", 5895, 4230,
         control},
    };
    for (const DesignCase &c : cases) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QWidget> window(c.create());
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(window->size(), QSize(px(c.clientWidth), px(c.clientHeight)));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_EQ(window->font().family(), c.font.family());
        EXPECT_EQ(window->font().pointSizeF(), c.font.pointSizeF());
        EXPECT_EQ(window->font().bold(), c.font.bold());
        // The attribute is set only when the window sets an icon itself, so a window that sets
        // none must not have it.
        EXPECT_EQ(window->testAttribute(Qt::WA_SetWindowIcon), c.icon != nullptr);
        if (c.icon) {
            // Icons are compared by their pixels at 32 pixels.
            EXPECT_EQ(window->windowIcon().pixmap(32).toImage(),
                      icon(QString::fromLatin1(c.icon)).pixmap(32).toImage());
        }
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}
