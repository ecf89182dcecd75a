/*
 * Tests the selection screens and display windows of all three lotteries through the windows
 * fixture. handOver fills a lucky set through the engine, marks the entry HandedOver and shows the
 * selection screen. Tests then press Show, Print and Close by object name. The results are
 * compared with the engine's tables: lines drawn on the display canvas, pages taken by the
 * recording printer, boxes recorded by the scripted messages, and clipboard text. Scripted uniform
 * sources fix the draws where exact numbers matter, and each is cleared after use. SavePdfTest
 * adds scripted save dialogs and a temporary folder, and reads written PDFs back as text lines.
 */
#include "pdf_text.h"
#include "scripted_source.h"
#include "windows_fixture.h"

#include "engine/generator.h"
#include "language/language.h"
#include "screens/displaywindow.h"
#include "services/names.h"
#include "screens/selectionscreen.h"
#include "services/geometry.h"
#include "services/savedialogs.h"
#include "services/textcanvas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>

#ifndef _WIN32
#include <sys/prctl.h>
#include <unistd.h>
#endif

using namespace numora;
using engine::LottKind;
namespace names = numora::names;

namespace {

class SelectionsTest : public WindowsTest
{
protected:
    // A lottery whose entry screen handed over with a full lucky set at the given skew.
    void handOver(LottKind kind, int skew, bool quickPick = false)
    {
        // A custom lottery with no ball count yet gets {6, 49, 6, 0, Chosen}. Tests that set
        // custom settings beforehand keep their own, because ballsIn is then not 0.
        if (kind == LottKind::Custom && engine::state().cst.ballsIn == 0)
            engine::state().cst = {6, 49, 6, 0, engine::CustomSession::Chosen};
        // Each lucky number is set as numClicked and then added: n * 3 gives 3, 6, 9 up to the
        // completion target, which for 649 is the set 3 to 18 the scripted test relies on.
        for (int n = 1; n <= engine::completionTarget(kind); ++n) {
            engine::lucky(kind).numClicked = static_cast<std::uint8_t>(n * 3);
            engine::addLuckyNumber(kind);
        }
        // Skew is set before the handover. A quick pick then zeroes skewRatio, and the selection
        // screen reports that as no lucky numbers.
        engine::setSkewPercent(kind, skew);
        engine::lucky(kind).entryState = engine::EntryState::HandedOver;
        if (quickPick) {
            engine::lucky(kind).skewRatio = 0;
            engine::lucky(kind).quickPick = 1;
        }
        // Showing the selection screen last means it loads with the final skew and quick-pick
        // state.
        forms().show(names::lotteryWindows(kind).selections);
    }
    SelectionScreen *screen(LottKind kind)
    {
        return forms().form<SelectionScreen>(names::lotteryWindows(kind).selections);
    }
    DisplayWindow *display(LottKind kind) { return forms().form<DisplayWindow>(names::lotteryWindows(kind).display); }
    // Right-click inside the window: its context menu, open.
    QMenu *openMenu(DisplayWindow *window)
    {
        const QPoint at(20, 20);
        // A context menu event with mouse as the reason, at a local point and its matching global
        // position. sendEvent delivers it before returning.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
        QApplication::sendEvent(window, &event);
        // Found by object name once the event is handled. It may be null after a failed EXPECT, so
        // callers ASSERT on the result.
        auto *menu = window->findChild<QMenu *>("mnuDisplay");
        EXPECT_TRUE(menu && menu->isVisible());
        return menu;
    }
    void pressCtrlC(DisplayWindow *window)
    {
        window->activateWindow();
        // Waits for activation before sending the key, so the Ctrl+C shortcut is delivered to this
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    }
    // The lottery's tickets as they should reach the clipboard: "45 3 19 22 7 31\n...".
    static QString ticketsOf(LottKind kind)
    {
        // Selection tables are indexed from 1 for both tickets and numbers, up to ticketCount and
        // drawnOf.
        const auto &table = engine::selections(kind);
        QStringList tickets;
        for (int i = 1; i <= table.ticketCount; ++i) {
            QStringList numbers;
            for (int j = 1; j <= engine::drawnOf(kind); ++j)
                numbers << QString::number(table.sel[i][j]);
            tickets << numbers.join(' ');
        }
        return tickets.join('\n');
    }
    QStringList shownLines(LottKind kind)
    {
        QStringList lines;
        auto *display = forms().form<DisplayWindow>(names::lotteryWindows(kind).display);
        // Each canvas line holds its items as separate strings; joining them with nothing gives
        // the text as shown.
        for (const QStringList &items : display->canvas()->lines())
            lines << items.join(QString());
        return lines;
    }
};

// " 3  11  19 " -> {3, 11, 19}, checking the blanks around every number on the way.
std::vector<int> numbersOf(const QString &line)
{
    // Numbers are separated by two blanks: " 45  3  19 " splits into " 45", "3" and "19 ", and
    // trimming gives 45, 3 and 19. A part that is not a number becomes 0 through toInt.
    std::vector<int> numbers;
    EXPECT_TRUE(line.startsWith(' ') && line.endsWith(' ')) << line.toStdString();
    for (const QString &part : line.split(QStringLiteral("  ")))
        numbers.push_back(part.trimmed().toInt());
    return numbers;
}

} // namespace

TEST_F(SelectionsTest, LoadsWithTheSkewAndFiveSelectionsChosen)
{
    handOver(LottKind::SixFortyNine, 90);
    EXPECT_EQ(child<QLabel>(names::SelectPrn649, "lblSkewInfo")->text(), "Percent chance of lucky numbers= 90");
    EXPECT_TRUE(child<QRadioButton>(names::SelectPrn649, "optSel5")->isChecked());
    // Five selections is the default: the option is checked and ticketCount is 5 before any press.
    EXPECT_EQ(engine::selections(LottKind::SixFortyNine).ticketCount, 5);

    // The quick pick zeroes the ratio, so the label reports 0 in place of the 40 asked for, and
    // skewPercent reads 0.
    handOver(LottKind::SuperSeven, 40, true);
    EXPECT_EQ(child<QLabel>(names::SelectPrnS7, "lblSkewInfo_S7")->text(), "Quick Pick sets no lucky numbers= 0");
    EXPECT_EQ(engine::skewPercent(LottKind::SuperSeven), 0);
    EXPECT_EQ(engine::lucky(LottKind::SuperSeven).skewRatio, 0.0);
    EXPECT_EQ(forms().form(names::SelectPrnS7)->windowTitle(), "Super 7 selections and print");
}

TEST_F(SelectionsTest, CaptionsFollowTheLanguageAtLoad)
{
    // Language 0 (no language chosen yet) keeps the captions as designed, and stays 0.
    const struct
    {
        std::uint8_t lang;
        LottKind kind;
        QStringList texts;
    } cases[] = {
        {0, LottKind::SixFortyNine, {"Five", "Ten", "Twenty", "Show", "Print", "Close"}},
        {0, LottKind::SuperSeven, {"Five", "Ten", "Twenty", "Show", "Print", "Close"}},
        {0, LottKind::Custom, {"Five", "Ten", "Twenty", "Show", "Print", "Close"}},
        {3, LottKind::SixFortyNine, {"Fünf", "Zehn", "Zwanzig", "Ausstellung", "Kattun", "Schliesse"}},
        {5, LottKind::SuperSeven, {"Cinco", "Diez", "Veinte", "Exposición", "Tirar", "Cerrar"}},
        {4, LottKind::Custom, {"5", "10", "20", "Indica", "Stampa", "Chiude"}},
    };
    // Every form is unloaded before the language is set, because captions are read when a screen
    // loads.
    for (const auto &c : cases) {
        forms().unloadAll();
        setInterfaceLanguage(Language(c.lang));
        handOver(c.kind, 20);
        const QString screenName = names::lotteryWindows(c.kind).selections;
        // On the 649 screen the count options are named optSel, and on the other two screens
        // opSel.
        const QString prefix = c.kind == LottKind::SixFortyNine ? "optSel" : "opSel";
        QStringList texts;
        for (const QString &name :
             {prefix + "5", prefix + "10", prefix + "20", QString("disSel"), QString("prnSel"), QString("cmdClose")})
            texts << child<QAbstractButton>(screenName, name)->text();
        EXPECT_EQ(texts, c.texts) << "language " << int(c.lang);
        // Loading a screen leaves the language as set, including 0.
        EXPECT_EQ(interfaceLanguage(), c.lang);
    }
    // The frame caption is not translated.
    EXPECT_EQ(child<QGroupBox>(names::SelectPrn649, "fraSelections")->title(), "Number of Selections");
    EXPECT_EQ(child<QGroupBox>(names::SelectPrnS7, "fraSelectionsS7")->title(), "Number of selections");
}

TEST_F(SelectionsTest, ShowWritesFiveLinesOfDistinctNumbersAndShrinksTheWindow)
{
    handOver(LottKind::SixFortyNine, 20);
    click(names::SelectPrn649, "disSel");
    const QStringList lines = shownLines(LottKind::SixFortyNine);
    ASSERT_EQ(lines.size(), 5);
    for (const QString &line : lines) {
        const std::vector<int> numbers = numbersOf(line);
        ASSERT_EQ(numbers.size(), 6u);
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 6u);
        for (int n : numbers) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 49);
        }
    }
    auto *display = forms().form(names::Display649);
    // 1661 twips, to the nearest whole pixel
    EXPECT_NEAR(outerHeightTwips(display), 5190 * 27 / 100 + 260, 7);
    EXPECT_EQ(display->windowTitle(), "Numora");
    // After Show, the count options and Show itself are disabled, while Print stays enabled.
    EXPECT_FALSE(child<QRadioButton>(names::SelectPrn649, "optSel10")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(names::SelectPrn649, "disSel")->isEnabled());
    EXPECT_TRUE(child<QAbstractButton>(names::SelectPrn649, "prnSel")->isEnabled());
    EXPECT_TRUE(boxes.shown().isEmpty());
    // Show neither raises a box nor ends the program.
    EXPECT_EQ(ending.endCalls(), 0);
}

TEST_F(SelectionsTest, DisplayHeightByNumberOfSelections)
{
    const struct
    {
        LottKind kind;
        const char *option;
        int outer;
    } cases[] = {
        {LottKind::SuperSeven, "opSel10", (4890 + 375) * 51 / 100 + 260},
        {LottKind::Custom, "opSel20", 4890 + 375},
    };
    for (const auto &c : cases) {
        handOver(c.kind, 20);
        click(names::lotteryWindows(c.kind).selections, QString::fromLatin1(c.option));
        click(names::lotteryWindows(c.kind).selections, "disSel");
        EXPECT_NEAR(outerHeightTwips(forms().form(names::lotteryWindows(c.kind).display)), c.outer, 7);
        // c.option is a pointer, so it is compared through std::string to test the text rather
        // than the address.
        EXPECT_EQ(shownLines(c.kind).size(), c.option == std::string("opSel10") ? 10 : 20);
    }
    // The custom titles carry the 6/49 that handOver filled in.
    EXPECT_EQ(forms().form(names::DisplayCst)->windowTitle(), "Custom lottery 6/49");
    EXPECT_EQ(forms().form(names::SelectPrnCst)->windowTitle(), "Custom lottery 6/49");
    EXPECT_EQ(numbersOf(shownLines(LottKind::SuperSeven)[0]).size(), 7u);
}

TEST_F(SelectionsTest, PrintAfterShowPrintsTheShownSelectionsAndEnds)
{
    handOver(LottKind::SixFortyNine, 20);
    click(names::SelectPrn649, "disSel");
    const QStringList shown = shownLines(LottKind::SixFortyNine);
    // Closing the display window in between: it comes back empty, the page still carries them.
    forms().form(names::Display649)->close();
    // With no answer queued, the printer question goes ahead and the page is printed.
    click(names::SelectPrn649, "prnSel");
    EXPECT_EQ(boxes.texts(), QStringList{"Is the printer on?"});
    EXPECT_EQ(boxes.shown()[0].title, "Print");
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OkCancel);
    ASSERT_EQ(paper.pages().size(), 1);
    const QStringList page = paper.pages()[0];
    EXPECT_EQ(page.mid(0, 4), (QStringList{"", "", "NUMORA  5 SELECTIONS:", ""}));
    QStringList printed;
    // After the four header lines, an empty line comes before each ticket: 5 tickets give 4 + 10 =
    // 14 lines.
    for (int i = 4; i < page.size(); i += 2) {
        EXPECT_EQ(page[i], "");
        printed << page[i + 1];
    }
    EXPECT_EQ(printed, shown);
    EXPECT_TRUE(shownLines(LottKind::SixFortyNine).isEmpty());
    // Print ends the program once.
    EXPECT_EQ(ending.endCalls(), 1);
}

// Numbers drawn in a known order reach the display window and the page as the design writes
// them: in the order drawn, each in the leading-blank form followed by a blank.
TEST_F(SelectionsTest, ShownAndPrintedLinesAreTheDrawnNumbersInOrder)
{
    // Lucky set 3, 6, 9, 12, 15, 18 at skew 20: draws 1..49 are the numbers themselves and
    // 50..61 the lucky slots two wide, 50 and 51 giving 3, 56 and 57 giving 12.
    ScriptedSource source(61);
    source.push({45, 50, 19, 22, 56, 31});
    // Thirty draws across the three pushes cover five tickets of six; left() being 0 below
    // confirms every scripted draw was used.
    source.push({1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17});
    source.push({20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33});
    // Installed before handOver and cleared right after Print, so later tests draw normally.
    engine::setUniformSource(&source);
    handOver(LottKind::SixFortyNine, 20);
    click(names::SelectPrn649, "disSel");
    click(names::SelectPrn649, "prnSel");
    engine::setUniformSource(nullptr);

    ASSERT_EQ(shownLines(LottKind::SixFortyNine).size(), 5);
    // The drawn order is kept, not sorted: 50 became 3 and 56 became 12 in place.
    EXPECT_EQ(shownLines(LottKind::SixFortyNine)[0], " 45  3  19  22  12  31 ");
    EXPECT_EQ(shownLines(LottKind::SixFortyNine)[4], " 27  28  29  30  32  33 ");
    ASSERT_EQ(paper.pages().size(), 1);
    EXPECT_EQ(paper.pages()[0].value(5), " 45  3  19  22  12  31 ");
    EXPECT_EQ(source.left(), 0u);
}

TEST_F(SelectionsTest, PagesOfEveryLottery)
{
    // Line counts are the header plus two lines per ticket: 4 + 2 * 20 = 44 for 649, 6 + 2 * 10 =
    // 26 for Super 7 at ten, 6 + 2 * 5 = 16 for custom.
    const struct
    {
        LottKind kind;
        const char *option;
        int lines;
        QStringList header;
    } cases[] = {
        {LottKind::SixFortyNine, "optSel20", 44, {"", "", "NUMORA  20 SELECTIONS:", ""}},
        {LottKind::SuperSeven, "opSel20", 46, {"", "", "NUMORA  20", "", "SUPER SEVEN SELECTIONS:", ""}},
        {LottKind::SuperSeven, "opSel10", 26, {"", "", "NUMORA  10", "", "SUPER SEVEN SELECTIONS:", ""}},
        {LottKind::Custom,
         "opSel5",
         16,
         {"", "", "Numora Custom Mode 5", "", "Customized lottery 8/80 SELECTIONS:", ""}},
    };
    for (const auto &c : cases) {
        // Engine, printer record and forms are reset each pass, so every case loads fresh. The
        // 8/80 custom settings are set again after the reset, and handOver keeps them.
        engine::resetState();
        engine::state().cst = {8, 80, 8, 0, engine::CustomSession::Chosen};
        paper = RecordingPrinter();
        forms().unloadAll();
        handOver(c.kind, 50);
        click(names::lotteryWindows(c.kind).selections, QString::fromLatin1(c.option));
        click(names::lotteryWindows(c.kind).selections, "prnSel");
        ASSERT_EQ(paper.pages().size(), 1);
        const QStringList page = paper.pages()[0];
        EXPECT_EQ(page.size(), c.lines);
        EXPECT_EQ(page.mid(0, c.header.size()), c.header);
        // The last page line is the last ticket, with as many numbers as the lottery draws.
        EXPECT_EQ(numbersOf(page.last()).size(), static_cast<std::size_t>(engine::drawnOf(c.kind)));
    }
    EXPECT_EQ(forms().form(names::DisplayCst)->windowTitle(), "Custom lottery 8/80");
}

TEST_F(SelectionsTest, PrinterNotReadyOrFailingIsReportedAndEnds)
{
    handOver(LottKind::SuperSeven, 20);
    // Cancel on the printer question leads to a not-ready box, no page and the end of the program.
    boxes.queue(MsgAnswer::Cancel);
    click(names::SelectPrnS7, "prnSel");
    EXPECT_EQ(boxes.texts(), (QStringList{"Is the printer on?", "The Printer was not ready, Close Numora"}));
    EXPECT_EQ(boxes.shown()[1].title, "Printer not ready");
    EXPECT_EQ(boxes.shown()[1].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(paper.pages().isEmpty());
    EXPECT_EQ(ending.endCalls(), 1);

    handOver(LottKind::SixFortyNine, 20);
    boxes.clear();
    // The recording printer fails with this reason, and the second box quotes it.
    paper.setFailure(QStringLiteral("No default printer is set up on this computer."));
    click(names::SelectPrn649, "prnSel");
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.shown()[1].text.contains("No default printer is set up on this computer."));
    EXPECT_TRUE(boxes.shown()[1].text.contains("not printed"));
    EXPECT_EQ(boxes.shown()[1].icon, MsgIcon::Critical);
    // Both paths end the program, so two calls in all.
    EXPECT_EQ(ending.endCalls(), 2);
}

TEST_F(SelectionsTest, CloseEndsTheProgram)
{
    handOver(LottKind::Custom, 20);
    click(names::SelectPrnCst, "cmdClose");
    EXPECT_EQ(ending.endCalls(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(SelectionsTest, ACustomLotteryDrawingMoreThanItHoldsIsRefused)
{
    // Ten to draw from nine balls: Show refuses, ends the program and draws no lines.
    engine::state().cst = {6, 9, 10, 0, engine::CustomSession::Chosen};
    handOver(LottKind::Custom, 20);
    click(names::SelectPrnCst, "disSel");
    EXPECT_EQ(boxes.texts(), QStringList{"Pick is greater than the number of balls, Numora will cmdClose"});
    EXPECT_EQ(ending.endCalls(), 1);
    EXPECT_TRUE(shownLines(LottKind::Custom).isEmpty());
}

TEST_F(SelectionsTest, CtrlCAndTheMenusCopyPutTheShownTicketsOnTheClipboard)
{
    ScriptedSource source(61);
    // Thirty values, all in 1 to 49 and so each the number itself, give five six-number tickets in
    // draw order.
    source.push({45, 3,  19, 22, 7,  31, 1,  2,  40, 33, 27, 49, 8,  14, 10,
                 11, 12, 13, 21, 20, 23, 24, 25, 26, 30, 29, 28, 38, 37, 36});
    engine::setUniformSource(&source);
    handOver(LottKind::SixFortyNine, 20);
    click(names::SelectPrn649, "disSel");
    engine::setUniformSource(nullptr);
    ASSERT_EQ(source.left(), 0u);
    const QString tickets = ticketsOf(LottKind::SixFortyNine);
    // Clipboard form: one blank between numbers, a newline between tickets, no trailing newline.
    EXPECT_EQ(tickets,
              "45 3 19 22 7 31\n1 2 40 33 27 49\n8 14 10 11 12 13\n"
              "21 20 23 24 25 26\n30 29 28 38 37 36");

    QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    DisplayWindow *window = display(LottKind::SixFortyNine);
    // Seeding the clipboard shows that the copy really replaced it.
    clipboard->setText("earlier text");
    pressCtrlC(window);
    EXPECT_EQ(clipboard->text(), tickets);

    clipboard->setText("earlier text");
    QMenu *menu = openMenu(window);
    ASSERT_NE(menu, nullptr);
    // The menu holds exactly two entries: Copy, then Save as PDF.
    ASSERT_EQ(menu->actions().size(), 2);
    QAction *copy = menu->actions()[0];
    EXPECT_EQ(copy->text(), "Copy");
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    menu->hide();
    EXPECT_EQ(clipboard->text(), tickets);

    // The other two windows copy their own lines: seven numbers, and the custom count.
    engine::state().cst = {3, 9, 3, 0, engine::CustomSession::Chosen};
    for (LottKind kind : {LottKind::SuperSeven, LottKind::Custom}) {
        handOver(kind, 50);
        click(names::lotteryWindows(kind).selections, "disSel");
        pressCtrlC(display(kind));
        EXPECT_EQ(clipboard->text(), ticketsOf(kind));
        EXPECT_EQ(clipboard->text().split('\n').size(), 5);
        // Each ticket line splits into drawnOf(kind) numbers.
        EXPECT_EQ(clipboard->text().split('\n')[0].split(' ').size(), engine::drawnOf(kind));
    }
}

TEST_F(SelectionsTest, ADisplayWindowWithoutLinesLeavesTheClipboardAlone)
{
    // Shown again after its lines were closed away: the window comes back empty.
    handOver(LottKind::SuperSeven, 20);
    click(names::SelectPrnS7, "disSel");
    forms().form(names::DisplayS7)->close();
    // Closing the window dropped its lines, so showing it again gives an empty canvas.
    DisplayWindow *window = forms().show(names::DisplayS7) ? display(LottKind::SuperSeven) : nullptr;
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->canvas()->lineCount(), 0);

    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText("earlier text");
    // Ctrl+C on an empty window must leave the clipboard alone; this is checked together with the
    // menu entry and a direct copyTickets call below.
    pressCtrlC(window);
    QMenu *menu = openMenu(window);
    ASSERT_NE(menu, nullptr);
    // With no lines, both entries are disabled while the menu is open.
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_FALSE(menu->actions()[1]->isEnabled()); // Save as PDF, nothing to save
    menu->actions()[0]->trigger();
    menu->hide();
    window->copyTickets();
    EXPECT_EQ(clipboard->text(), "earlier text");
    EXPECT_TRUE(menu->actions()[0]->isEnabled()); // Ctrl+C stays live once the menu is gone
    EXPECT_TRUE(menu->actions()[1]->isEnabled());

    // Ctrl+S and the menu's entry ask nothing and write nothing.
    ScriptedSaveDialogs dialogs;
    // The scripted dialogs would record any save question, and none is asked.
    setSaveDialogs(&dialogs);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    window->savePdf();
    setSaveDialogs(nullptr);
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(SelectionsTest, MenuCaptionsFollowTheLanguageWhenTheMenuOpens)
{
    handOver(LottKind::Custom, 20);
    click(names::SelectPrnCst, "disSel");
    DisplayWindow *window = display(LottKind::Custom);
    const struct
    {
        std::uint8_t lang;
        const char *copy;
        const char *save;
    } cases[] = {
        {2, "Copier", "Enregistrer en PDF..."}, {3, "Kopieren", "Als PDF speichern..."},
        {4, "Copia", "Salva come PDF..."},      {5, "Copiar", "Guardar como PDF..."},
        {1, "Copy", "Save as PDF..."},          {0, "Copy", "Save as PDF..."},
    };
    for (const auto &c : cases) {
        // The language is changed with the window kept open; the menu's captions follow it each
        // time the menu opens.
        setInterfaceLanguage(Language(c.lang));
        QMenu *menu = openMenu(window);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions()[0]->text(), QString::fromUtf8(c.copy)) << int(c.lang);
        EXPECT_EQ(menu->actions()[1]->text(), QString::fromUtf8(c.save)) << int(c.lang);
        EXPECT_EQ(menu->actions()[1]->shortcut(), QKeySequence("Ctrl+S"));
        menu->hide();
    }
    EXPECT_EQ(interfaceLanguage(), 0); // read, not set
    // The title set at load is not changed by the later language switches.
    EXPECT_EQ(window->windowTitle(), "Custom lottery 6/49");
}

TEST_F(SelectionsTest, SaveDialogAsksInTheLanguageInForceForADatedFileOfTheLottery)
{
    handOver(LottKind::Custom, 20);
    click(names::SelectPrnCst, "disSel");
    DisplayWindow *window = display(LottKind::Custom);
    ASSERT_NE(window, nullptr);
    const struct
    {
        std::uint8_t lang;
        const char *title;
        const char *filter;
    } cases[] = {
        {0, "Save as PDF", "PDF documents (*.pdf)"},        {1, "Save as PDF", "PDF documents (*.pdf)"},
        {2, "Enregistrer en PDF", "Documents PDF (*.pdf)"}, {3, "Als PDF speichern", "PDF-Dokumente (*.pdf)"},
        {4, "Salva come PDF", "Documenti PDF (*.pdf)"},     {5, "Guardar como PDF", "Documentos PDF (*.pdf)"},
    };
    // The offered name carries the custom 6-49 and today's date in yyyy-MM-dd form, and it is the
    // same in every language.
    const QString name = "numora-custom-6-49-" + QDate::currentDate().toString("yyyy-MM-dd") + ".pdf";
    ScriptedSaveDialogs dialogs;
    setSaveDialogs(&dialogs);
    for (const auto &c : cases) {
        setInterfaceLanguage(Language(c.lang));
        window->savePdf(); // the user cancels
        ASSERT_FALSE(dialogs.asked().isEmpty());
        const AskedSave asked = dialogs.asked().last();
        EXPECT_EQ(asked.caption, QString::fromUtf8(c.title)) << int(c.lang);
        EXPECT_EQ(asked.filter, QString::fromUtf8(c.filter)) << int(c.lang);
        EXPECT_EQ(QFileInfo(asked.offered).fileName(), name) << int(c.lang);
    }
    setSaveDialogs(nullptr);
    // One save question per case, six in all.
    EXPECT_EQ(dialogs.asked().size(), 6);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join('|').toStdString();
}

// The dialog the desktop shows where no platform theme brings its own: Qt's file dialog.
TEST_F(SelectionsTest, TheDesktopSaveDialogShowsTheTitleTheFolderAndTheFileNameOffered)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows shows its own dialog, which neither the test can read nor close";
#endif
    handOver(LottKind::SuperSeven, 20);
    click(names::SelectPrnS7, "disSel");
    DisplayWindow *window = display(LottKind::SuperSeven);
    ASSERT_NE(window, nullptr);
    setInterfaceLanguage(German);
    // The folder the dialog is expected to open in: the documents folder, or home when that is
    // missing.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString name = "numora-super7-" + QDate::currentDate().toString("yyyy-MM-dd") + ".pdf";

    QString title, fileName, directory;
    QStringList filters;
    bool seen = false;
    // Polls on a 10 ms timer owned by the window until the modal file dialog is active. It then
    // records what the dialog shows and rejects it, which savePdf treats as a cancel.
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            // The lambda captures itself by reference so it can reschedule; answer lives for the
            // whole test, beyond every timer it sets.
            QTimer::singleShot(10, window, answer);
            return;
        }
        seen = true;
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        directory = dialog->directory().absolutePath();
        if (auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit"))
            fileName = edit->text();
        dialog->reject();
    };
    // Whether a file of that name existed beforehand is recorded, so the final check compares
    // states instead of assuming the file was absent.
    const bool existed = QFileInfo::exists(QDir(folder).filePath(name));
    // Scheduled before savePdf; the modal dialog runs the event loop that fires the timer.
    QTimer::singleShot(0, window, answer);
    window->savePdf();
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, "Als PDF speichern");
    EXPECT_EQ(filters, QStringList{"PDF-Dokumente (*.pdf)"});
    EXPECT_EQ(fileName, name);
    EXPECT_EQ(directory, QDir(folder).absolutePath());
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(QFileInfo::exists(QDir(folder).filePath(name)), existed) << "nothing is written when the user cancels";
}

TEST_F(SelectionsTest, APageThePrinterDidNotTakeIsReportedInTheLanguage)
{
    // Each box names the menu entries in its own language.
    const struct
    {
        std::uint8_t lang;
        const char *sentence;
        const char *title;
        const char *save;
        const char *copy;
    } cases[] = {
        {0, "Your selections were not printed.", "Print", "\"Save as PDF...\"", "\"Copy\""},
        {1, "Your selections were not printed.", "Print", "\"Save as PDF...\"", "\"Copy\""},
        {2, "Vos grilles n’ont pas été imprimées.", "Impression", "« Enregistrer en PDF... »", "« Copier »"},
        {3, "Ihre Tippreihen wurden nicht gedruckt.", "Drucken", "„Als PDF speichern...“", "„Kopieren“"},
        {4, "Le combinazioni non sono state stampate.", "Stampa", "«Salva come PDF...»", "«Copia»"},
        {5, "Sus combinaciones no se han impreso.", "Impresión", "«Guardar como PDF...»", "«Copiar»"},
    };
    // A printer source that returns an empty QPrinterInfo, meaning no printer.
    SystemPrinter noPrinter([] { return QPrinterInfo(); });
    setPrinter(&noPrinter);
    QStringList reasons;
    for (const auto &c : cases) {
        // Forms, engine and boxes are reset per case, so each language loads the screen fresh and
        // the box indexes start at 0.
        forms().unloadAll();
        engine::resetState();
        boxes.clear();
        setInterfaceLanguage(Language(c.lang));
        handOver(LottKind::SixFortyNine, 20);
        click(names::SelectPrn649, "prnSel");
        ASSERT_EQ(boxes.shown().size(), 2) << int(c.lang);
        EXPECT_EQ(boxes.texts()[0], "Is the printer on?"); // the question keeps its words
        const ShownMessage &box = boxes.shown()[1];
        const QString reason = printFailureText(PrintFailure::NoPrinter);
        // The box text has three paragraphs separated by blank lines: the not-printed sentence,
        // the reason, and a pointer naming the menu entries in that language's quotes.
        const QStringList parts = box.text.split("\n\n");
        ASSERT_EQ(parts.size(), 3) << box.text.toStdString();
        EXPECT_EQ(parts.mid(0, 2), (QStringList{QString::fromUtf8(c.sentence), reason}));
        EXPECT_TRUE(parts[2].contains(QString::fromUtf8(c.save))) << parts[2].toStdString();
        EXPECT_TRUE(parts[2].contains(QString::fromUtf8(c.copy))) << parts[2].toStdString();
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.owner, names::SelectPrn649) << "blocks the selection screen alone";
        reasons << reason;
    }
    EXPECT_EQ(reasons[0], "No default printer is set up on this computer.");
    EXPECT_EQ(reasons[0], reasons[1]);
    // Languages 0 and 1 share the English reason; languages 1 to 5 give five different reason
    // texts.
    EXPECT_EQ(QSet<QString>(reasons.begin() + 1, reasons.end()).size(), 5);
}

namespace {

// The text pdftotext reads from a PDF file, its lines simplified, empty ones left out.
QStringList pdfLines(const QString &path)
{
    const QString text = pdfText(path);
    // An empty read returns a marker line, so a comparison fails showing why instead of matching
    // an empty list.
    if (text.isEmpty())
        return {"pdftotext read no text"};
    QStringList lines;
    for (const QString &line : text.split('\n')) {
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

// The save dialogs answered from a script, and a folder for the files.
class SavePdfTest : public SelectionsTest
{
protected:
    void SetUp() override
    {
        SelectionsTest::SetUp();
        // Skipped, with its reason, where PDF text cannot be read.
        if (const QString why = pdfTextUnavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(folder.isValid());
        // Installed for every test and removed in TearDown before the base fixture tears down.
        setSaveDialogs(&dialogs);
    }
    void TearDown() override
    {
        setSaveDialogs(nullptr);
        SelectionsTest::TearDown();
    }
    DisplayWindow *shown(LottKind kind)
    {
        handOver(kind, 20);
        click(names::lotteryWindows(kind).selections, "disSel");
        return display(kind);
    }
    void pressCtrlS(DisplayWindow *window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    }

    // Removed together with its files when the fixture is destroyed.
    QTemporaryDir folder;
    ScriptedSaveDialogs dialogs;
};

// An ordinary user's rights for its lifetime where the tests run as root, for whom no file or
// folder is read-only: real and effective ids of nobody, root kept as the saved id to return to.
// Windows has no such user and honours a file's read-only mark for everyone.
class AsOrdinaryUser
{
public:
#ifdef _WIN32
    AsOrdinaryUser() = default;
#else
    AsOrdinaryUser()
    {
        constexpr uid_t nobody = 65534;
        // The group ids are changed first, while still root: once the user ids are no longer root,
        // the group change would be refused. m_switched is set only if both calls succeed.
        if (geteuid() == 0)
            m_switched = setresgid(nobody, nobody, 0) == 0 && setresuid(nobody, nobody, 0) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (m_switched) {
            // The user id is restored before the group id, because regaining the root group needs
            // root rights.
            EXPECT_EQ(setresuid(0, 0, 0), 0);
            EXPECT_EQ(setresgid(0, 0, 0), 0);
            // A change of ids leaves the process undumpable; the sanitizer build's leak
            // checker needs it dumpable.
            prctl(PR_SET_DUMPABLE, 1);
        }
    }
#endif
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool m_switched = false;
};

} // namespace

TEST_F(SavePdfTest, CtrlSSavesThePrintedPageOfTheLinesShownAndKeepsTheWindow)
{
    const struct
    {
        LottKind kind;
        const char *lottery;
        QStringList header;
    } cases[] = {
        {LottKind::SixFortyNine, "649", {"NUMORA 5 SELECTIONS:"}},
        {LottKind::SuperSeven, "super7", {"NUMORA 5", "SUPER SEVEN SELECTIONS:"}},
        {LottKind::Custom, "custom-4-30", {"Numora Custom Mode 5", "Customized lottery 4/30 SELECTIONS:"}},
    };
    // A 4/30 custom lottery, which handOver keeps and which shows up in the custom file name and
    // header.
    engine::state().cst = {4, 30, 4, 0, engine::CustomSession::Chosen};
    for (const auto &c : cases) {
        DisplayWindow *window = shown(c.kind);
        ASSERT_NE(window, nullptr);
        // Saving must not end the program: the end count before and after is compared.
        const int ends = ending.endCalls();
        const QString path = folder.filePath(QStringLiteral("tickets %1.pdf").arg(c.lottery));
        // The queued path is the dialog's answer to the next save question.
        dialogs.queue(path);
        pressCtrlS(window);

        ASSERT_FALSE(dialogs.asked().isEmpty());
        const AskedSave asked = dialogs.asked().last();
        EXPECT_EQ(asked.caption, "Save as PDF");
        EXPECT_EQ(asked.filter, "PDF documents (*.pdf)");
        const QString name =
            QStringLiteral("numora-%1-%2.pdf").arg(c.lottery, QDate::currentDate().toString("yyyy-MM-dd"));
        EXPECT_EQ(QFileInfo(asked.offered).fileName(), name);
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(documents).exists())
            documents = QDir::homePath();
        EXPECT_EQ(QFileInfo(asked.offered).absolutePath(), QDir(documents).absolutePath());

        // Exactly the lines shown, under the printed page's header.
        const QStringList tickets = window->ticketsText().split('\n');
        ASSERT_EQ(tickets.size(), 5);
        // The PDF text is the header lines followed by exactly the tickets; pdfLines drops the
        // empty lines and collapses the double blanks.
        EXPECT_EQ(pdfLines(path), c.header + tickets) << int(c.kind);
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join('|').toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->ticketsText().split('\n'), tickets);
        EXPECT_EQ(ending.endCalls(), ends);

        // The file holds the page that Print sends the printer.
        paper = RecordingPrinter();
        click(names::lotteryWindows(c.kind).selections, "prnSel");
        ASSERT_EQ(paper.pages().size(), 1);
        // page builds, from the window's lines, the same list the printer received.
        EXPECT_EQ(paper.pages()[0], DisplayWindow::page(c.kind, window->selectionLines()));
        // Cleared so the next case again expects no boxes after saving.
        boxes.clear();
    }
}

TEST_F(SavePdfTest, AFileThatCannotBeWrittenIsReportedAndTheWindowKeepsItsLines)
{
    using P = QFileDevice;
    const auto readable = P::ReadOwner | P::ReadGroup | P::ReadOther | P::ExeOwner | P::ExeGroup | P::ExeOther;
    const auto writable = P::WriteOwner | P::WriteGroup | P::WriteOther;
    // The folder itself is writable, so each failure comes from the entry named inside it.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), readable | writable));
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("locked"));
    // A folder that can be read and entered but not written.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked"), readable));
    // A folder taking the name the save will ask for.
    ASSERT_TRUE(dir.mkdir("tickets.pdf"));
    {
        QFile kept(dir.filePath("kept.pdf"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("earlier tickets");
    }
    // A read-only file with earlier content that must survive.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("kept.pdf"), P::ReadOwner | P::ReadGroup | P::ReadOther));

    DisplayWindow *window = shown(LottKind::SixFortyNine);
    ASSERT_NE(window, nullptr);
    const QString tickets = window->ticketsText();
    const struct
    {
        const char *name;
        const char *path;
        QString reason;
    } cases[] = {
        {"a folder that cannot be written", "locked/tickets.pdf", QString::fromLocal8Bit(strerror(EACCES))},
        {"a folder as the name", "tickets.pdf", "A folder has this name"},
        {"a read-only file", "kept.pdf", "The file is read-only"},
    };
    for (const auto &c : cases) {
#ifdef _WIN32
        // A folder's read-only mark does not stop Windows writing in it; only access lists do.
        if (QString::fromLatin1(c.path).startsWith("locked/"))
            continue;
#endif
        boxes.clear();
        const QString path = dir.filePath(c.path);
        dialogs.queue(path);
        {
            // Ids are switched only around savePdf, so the fixture's own file work stays as root;
            // the destructor restores them before the checks.
            AsOrdinaryUser user;
            window->savePdf();
        }
        ASSERT_EQ(boxes.shown().size(), 1) << c.name;
        const ShownMessage &box = boxes.shown()[0];
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The PDF file \"%1\" could not be saved: ").arg(path)))
            << c.name << ": " << box.text.toStdString();
        // The reason is the text after the first ": ", up to the first blank line.
        EXPECT_EQ(box.text.section(": ", 1).section("\n\n", 0, 0), c.reason) << c.name;
        EXPECT_TRUE(
            box.text.endsWith("Your tickets are still in the window. Choose another folder or name and try again."));
        EXPECT_EQ(box.title, "Save as PDF");
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_TRUE(window->isVisible()) << c.name;
        EXPECT_EQ(window->ticketsText(), tickets) << c.name;
    }
    EXPECT_EQ(ending.endCalls(), 0);
    QFile kept(dir.filePath("kept.pdf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The read-only file kept its earlier content.
    EXPECT_EQ(kept.readAll(), "earlier tickets");
    // Nothing half written was left beside the files.
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"kept.pdf", "locked", "tickets.pdf"}));
    // No file was left inside the locked folder either.
    EXPECT_TRUE(QDir(dir.filePath("locked")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // The user can try again.
    boxes.clear();
    dialogs.queue(dir.filePath("saved.pdf"));
    window->savePdf();
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join('|').toStdString();
    // mid(1) drops the single 649 header line, leaving the tickets.
    EXPECT_EQ(pdfLines(dir.filePath("saved.pdf")).mid(1).join('\n'), tickets);
}

TEST_F(SavePdfTest, TheNotPrintedBoxLeavesTheDisplayWindowUsableUntilTheEnd)
{
    // Answers the not-printed box as a user who first saves the tickets.
    class SavingFirst : public ScriptedMessages
    {
    public:
        MsgAnswer showBox(const QString &text, MsgButtons buttons, const QString &title, MsgIcon icon,
                          QWidget *owner) override
        {
            // The hook runs on a Critical box, before the box is recorded.
            if (icon == MsgIcon::Critical && onBox)
                onBox();
            return ScriptedMessages::showBox(text, buttons, title, icon, owner);
        }
        std::function<void()> onBox;
    } saving;
    // Replaces the fixture's boxes and printer; both are restored at the end.
    setMessages(&saving);
    SystemPrinter noPrinter([] { return QPrinterInfo(); });
    setPrinter(&noPrinter);

    forms().show(names::MainWindow);
    DisplayWindow *window = shown(LottKind::SixFortyNine);
    ASSERT_NE(window, nullptr);
    const QString path = folder.filePath("kept before the end.pdf");
    bool mainWaits = false;
    // Runs while the not-printed box is up: the program has not ended, the display window is
    // enabled and the main window is checked for being disabled. The user then saves.
    saving.onBox = [&] {
        EXPECT_EQ(ending.endCalls(), 0);
        EXPECT_TRUE(window->isEnabled());
        mainWaits = !forms().form(names::MainWindow)->isEnabled();
        dialogs.queue(path);
        window->savePdf();
    };
    click(names::SelectPrn649, "prnSel");
    // The main window was disabled while the box was shown.
    EXPECT_TRUE(mainWaits);
    ASSERT_EQ(saving.shown().size(), 2) << saving.texts().join('|').toStdString();
    // The file saved from inside the box holds the window's tickets under the header.
    EXPECT_EQ(pdfLines(path).mid(1), window->ticketsText().split('\n'));
    // The program ends only after the box is answered.
    EXPECT_EQ(ending.endCalls(), 1);
    setMessages(&boxes);
    setPrinter(&paper);
}
