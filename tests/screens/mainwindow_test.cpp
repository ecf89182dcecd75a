/*
 * Tests the main window through the shared windows fixture. Before each test, stub forms are
 * registered under the names the main window opens, and the main window is shown. Tests press its
 * buttons by object name. They then check which registered forms became visible, which boxes the
 * fixture's recorder captured, and how the engine's lottery state changed. The caption helper
 * reads the five buttons in one fixed order, so language tests compare whole lists. The stub's
 * static load counter is shared by every instance, so SetUp clears it.
 */
#include "windows_fixture.h"

#include "language/language.h"
#include "screens/mainwindow.h"
#include "services/names.h"

#include <QCloseEvent>
#include <QPushButton>

using namespace numora;
namespace names = numora::names;

namespace {

// Stand-ins for the windows other parts of the program register.
class StubForm : public Form
{
public:
    // Counts load calls across all stub instances, so a test can tell a freshly loaded form from
    // one that was reused.
    void load() override { ++loads; }
    static inline int loads = 0;
};

// Registers every stub before the main window is shown, so each name a button may open is known to
// the form registry before the first press.
class MainWindowTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // The counter is static and would otherwise carry counts over from earlier tests.
        StubForm::loads = 0;
        for (const QString &name :
             {names::Entry649, names::EntryS7, names::EntryCst, names::LottSet, names::Help, names::About})
            forms().registerForm(name, [] { return new StubForm; });
        // Showing the main window here is what picks the language: the first test finds language 1
        // in force with no applyLanguage call.
        forms().show(names::MainWindow);
    }
    QStringList captions()
    {
        QStringList list;
        // The order Custom, Help, About, 649, Super 7 matches every expected list below;
        // reordering these names breaks each caption comparison.
        for (const char *name : {"btnCst", "CmdHlp", "cmdAbout", "cmd649", "cmdS7"})
            list << child<QPushButton>(names::MainWindow, QString::fromLatin1(name))->text();
        return list;
    }
};

} // namespace

TEST_F(MainWindowTest, LoadsWithEnglishCaptionsAndChoosesEnglish)
{
    EXPECT_EQ(interfaceLanguage(), 1);
    EXPECT_EQ(captions(), (QStringList{"Custom", "Help", "About", "649", "Super 7"}));
    QWidget *w = forms().form(names::MainWindow);
    EXPECT_EQ(w->windowTitle(), "Corvane Numora 1.6");
    // Pins the layout: the button row is 25 high at y 0, and the picture label starts at y 24 and
    // spans the full width.
    EXPECT_EQ(w->size(), QSize(328, 332));
    EXPECT_EQ(child<QPushButton>(names::MainWindow, "cmd649")->toolTip(), "Click here to generate 649 numbers ");
    EXPECT_EQ(child<QPushButton>(names::MainWindow, "btnCst")->geometry(), QRect(128, 0, 73, 25));
    EXPECT_EQ(child<QLabel>(names::MainWindow, "Image1")->geometry(), QRect(0, 24, 328, 317));
}

TEST_F(MainWindowTest, CaptionsAndTipsInEveryLanguage)
{
    const struct
    {
        std::uint8_t lang;
        QStringList captions;
        const char *title;
    } cases[] = {
        {1, {"Custom", "Help", "About", "649", "Super 7"}, "Start Picking by clicking the top buttons."},
        {2,
         {"Coutume", "Aider", "About", "649", "Super 7"},
         "Commencement cueillant à cliqueter près l' haut boutons."},
        {3, {"Sitte", "Aufhelfe", "Labout", "649", "Super 7"}, "Beginn pflücken durch Reißen die Spitze zuknöpft."},
        {4, {"Costume", "Help", "About", "649", "Super 7"}, "Start Picking by clicking gli cima bottone."},
        {5,
         {"Costumbre", "Ayudar", "Sobre", "649", "Super 7"},
         "Poner en marcha Picking por hacer tictac el tope botoneses."},
    };
    // Each case applies the language to the window that is already loaded, so the captions must
    // change in place.
    for (const auto &c : cases) {
        applyLanguage(Language(c.lang));
        EXPECT_EQ(interfaceLanguage(), c.lang);
        EXPECT_EQ(captions(), c.captions);
        // Clearing first lets each pass expect exactly one box, the one raised by the picture
        // click.
        boxes.clear();
        // Clicking the picture raises a hint box whose title carries the language's sentence.
        clickLabel(names::MainWindow, "Image1");
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].title, QString::fromUtf8(c.title));
    }
    // After the loop the recorded box is the language 5 one, so its text is checked once here.
    EXPECT_EQ(boxes.shown()[0].text, "Usar el botoneses a el cima a pico 649 o otras loteríasas.");

    // A window loading afresh takes the language in force.
    forms().unload(names::MainWindow);
    // Looking up its buttons brings the window back. The expected list is the language 5 one,
    // because that case ran last.
    EXPECT_EQ(captions(), (QStringList{"Costumbre", "Ayudar", "Sobre", "649", "Super 7"}));
}

TEST_F(MainWindowTest, LotteryButtonsOpenOneEntryScreenUntilHandedOver)
{
    // The second press while the entry screen is open reuses that form; loads staying at 1 shows
    // no second stub was made.
    click(names::MainWindow, "cmd649");
    click(names::MainWindow, "cmd649");
    EXPECT_TRUE(forms().isVisible(names::Entry649));
    EXPECT_EQ(StubForm::loads, 1);

    forms().hide(names::Entry649);
    // With the 649 entry HandedOver, the button no longer brings back its hidden entry screen.
    engine::lucky(engine::LottKind::SixFortyNine).entryState = engine::EntryState::HandedOver;
    click(names::MainWindow, "cmd649");
    EXPECT_FALSE(forms().isVisible(names::Entry649));

    click(names::MainWindow, "cmdS7");
    EXPECT_TRUE(forms().isVisible(names::EntryS7));
    click(names::MainWindow, "CmdHlp");
    click(names::MainWindow, "cmdAbout");
    EXPECT_TRUE(forms().isVisible(names::Help));
    EXPECT_TRUE(forms().isVisible(names::About));
    // None of these presses raise a message box.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowTest, CustomStartSequence)
{
    // First press: the settings screen opens; again while it shows: "Already Custom" only.
    click(names::MainWindow, "btnCst");
    EXPECT_TRUE(forms().isVisible(names::LottSet));
    // The first press also marks the custom session as Chosen.
    EXPECT_EQ(engine::state().cst.session, engine::CustomSession::Chosen);
    click(names::MainWindow, "btnCst");
    EXPECT_EQ(boxes.texts(), QStringList{"Already Custom"});
    EXPECT_EQ(boxes.shown()[0].title, "Numora INET 1.6");
    // The refusal does not load the custom entry screen.
    EXPECT_FALSE(forms().isLoaded(names::EntryCst));

    // After Cancel (the screen hidden), the same settings screen comes back without a reset.
    forms().hide(names::LottSet);
    // Keep the hidden settings form so the next press can be checked to reuse this same object.
    QWidget *settings = forms().form(names::LottSet);
    click(names::MainWindow, "btnCst");
    EXPECT_EQ(forms().form(names::LottSet), settings);
    // Still only the earlier refusal box: reopening the hidden screen shows no message.
    EXPECT_EQ(boxes.shown().size(), 1);

    // Handed over: the press does nothing, silently.
    forms().hide(names::LottSet);
    engine::lucky(engine::LottKind::Custom).entryState = engine::EntryState::HandedOver;
    click(names::MainWindow, "btnCst");
    EXPECT_FALSE(forms().isVisible(names::LottSet));
    EXPECT_EQ(boxes.shown().size(), 1);

    // Once the custom display window was opened the next press starts afresh, even while the
    // old selections screen is still open.
    forms().show(names::SelectPrnCst);
    forms().show(names::DisplayCst);
    // Showing the custom display window is itself what moves the session to Displayed.
    EXPECT_EQ(engine::state().cst.session, engine::CustomSession::Displayed);
    // Non-default values make the next press's reset visible: afterwards setSize reads 6 and
    // ballsIn 49.
    engine::state().cst = {3, 80, 8, 1, engine::CustomSession::Displayed};
    click(names::MainWindow, "btnCst");
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_FALSE(forms().isLoaded(names::SelectPrnCst));
    EXPECT_FALSE(forms().isLoaded(names::DisplayCst));
    EXPECT_TRUE(forms().isVisible(names::LottSet));
    // A new settings form, not the one kept earlier.
    EXPECT_NE(forms().form(names::LottSet), settings);
    EXPECT_EQ(engine::lucky(engine::LottKind::Custom).entryState, engine::EntryState::Entering);
    EXPECT_EQ(engine::state().cst.setSize, 6);
    EXPECT_EQ(engine::state().cst.ballsIn, 49);
    EXPECT_EQ(engine::state().cst.session, engine::CustomSession::Chosen);
}

TEST_F(MainWindowTest, ClosingItEndsTheProgram)
{
    click(names::MainWindow, "cmdS7");
    // The program ends once on close, even with the Super 7 entry screen still open.
    forms().form(names::MainWindow)->close();
    EXPECT_EQ(ending.endCalls(), 1);
}
