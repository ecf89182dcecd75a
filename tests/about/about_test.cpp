/*
 * Tests of the About window and the licence viewer it opens, run on the information-window
 * fixture. In that fixture the key store and shell only record, and the program folder is a
 * temporary directory where writeAgreement puts NumoraUela.rtf for the viewer to read. Each test
 * starts with the main window and About shown. Message boxes, opened addresses and started
 * programs are read back from the fixture's recorders rather than from the screen. Failures to
 * read the agreement are expected in the viewer's text, never in a message box.
 */
#include "infowindows_fixture.h"

#include "about/licenceviewer.h"
#include "rtf/rtfreader.h"
#include "language/language.h"

#include <QApplication>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

using namespace numora;

namespace {

class AboutTest : public InfoWindowsTest
{
protected:
    // The main window is shown before About, because the layout test expects About's parent to be
    // the main window.
    void SetUp() override
    {
        InfoWindowsTest::SetUp();
        forms().show(names::MainWindow);
        forms().show(names::About);
    }
    // The viewer's rich text box is where every agreement test reads what was loaded.
    QString agreementText() { return child<QTextEdit>(names::Licence, "rtfLicbox")->toPlainText(); }
};

} // namespace

TEST_F(AboutTest, LaidOutAsDesignedAndOwnedByTheMainWindow)
{
    QWidget *about = forms().form(names::About);
    EXPECT_EQ(about->windowTitle(), "About Numora");
    EXPECT_EQ(about->size(), QSize(401, 409));
    EXPECT_EQ(about->parentWidget(), forms().form(names::MainWindow));
    EXPECT_TRUE(about->isWindow());

    // Each button is checked for caption and pixel geometry. The control name is streamed into the
    // messages so a failure names the button.
    const struct
    {
        const char *name;
        const char *text;
        QRect geometry;
    } buttons[] = {
        {"btnUela", "End User Licence Agreement", {16, 288, 169, 33}},
        {"cmdCorvaneSoftware", "https://numora.example/", {216, 288, 169, 33}},
        {"cmdOK", "OK", {296, 344, 84, 25}},
        {"cmdSysInfo", "&System Info...", {296, 376, 83, 23}},
    };
    for (const auto &b : buttons) {
        auto *button = child<QPushButton>(names::About, b.name);
        // ASSERT stops this test at the first missing button rather than dereferencing null below.
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.text);
        EXPECT_EQ(button->geometry(), b.geometry) << b.name;
    }
    EXPECT_EQ(child<QPushButton>(names::About, "cmdCorvaneSoftware")->toolTip(), "https://numora.example/");
    EXPECT_EQ(child<QLabel>(names::About, "lblDisclaimer")->text(),
              "For amusement only, the author does not endorse lotteries. Winnings are not gauranteed "
              "and an advantage is not implied. Selections may not be published or redistrbuted by the "
              "purchaser.");
    EXPECT_TRUE(child<QLabel>(names::About, "lblVersion")->text().startsWith("V  1.6 Internet Edition."));
    // A one-pixel-high line separates the upper buttons from OK and System Info.
    EXPECT_EQ(child(names::About, "Line1")->geometry(), QRect(8, 336, 384, 1));
}

TEST_F(AboutTest, EnterAndEscapeClose)
{
    // About is shown afresh on each pass because the previous key unloaded it. The key goes to the
    // focused widget when there is one, since that is where a real key press lands.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QWidget *about = forms().show(names::About);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : about;
        QTest::keyClick(target, key);
        EXPECT_FALSE(forms().isLoaded(names::About));
    }
    // Enter on another button presses that button, as in any dialog.
    forms().show(names::About);
    auto *uela = child<QPushButton>(names::About, "btnUela");
    uela->setFocus();
    QTest::keyClick(uela, Qt::Key_Return);
    // Return on a focused button other than OK opens the licence and leaves About loaded.
    EXPECT_TRUE(forms().isVisible(names::Licence));
    EXPECT_TRUE(forms().isLoaded(names::About));
}

TEST_F(AboutTest, DescriptionOpensTheAgreementLikeItsButton)
{
    // The description label opens the agreement just as btnUela does. The title and disclaimer
    // labels open nothing and show no box.
    writeAgreement("{\\rtf1\\ansi Play for fun.\\par}");
    clickLabel(names::About, "lblDescription");
    EXPECT_TRUE(forms().isVisible(names::Licence));
    EXPECT_EQ(agreementText(), "Play for fun.");

    // The viewer is unloaded between openings so each visibility check reflects a new opening.
    forms().unload(names::Licence);
    click(names::About, "btnUela");
    EXPECT_TRUE(forms().isVisible(names::Licence));
    EXPECT_EQ(agreementText(), "Play for fun.");

    forms().unload(names::Licence);
    clickLabel(names::About, "lblTitle");
    clickLabel(names::About, "lblDisclaimer");
    EXPECT_FALSE(forms().isLoaded(names::Licence));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(AboutTest, ViewerReloadsTheAgreementAtEveryOpening)
{
    writeAgreement("{\\rtf1\\ansi First edition.\\par}");
    click(names::About, "btnUela");
    QWidget *viewer = forms().form(names::Licence);
    EXPECT_EQ(viewer->windowTitle(), "Numora End User License Agreement");
    EXPECT_EQ(viewer->size(), QSize(393, 282));
    EXPECT_EQ(agreementText(), "First edition.");

    // rtfLicRead only hides the viewer: it stays loaded and is the same widget at the next
    // opening, which rereads the file.
    click(names::Licence, "rtfLicRead");
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(forms().isLoaded(names::Licence));

    writeAgreement("{\\rtf1\\ansi Second edition.\\par}");
    click(names::About, "btnUela");
    EXPECT_EQ(forms().form(names::Licence), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(agreementText(), "Second edition.");

    // Closed with its close box it is unloaded, and the next opening builds it afresh.
    viewer->close();
    EXPECT_FALSE(forms().isLoaded(names::Licence));
    click(names::About, "btnUela");
    EXPECT_EQ(agreementText(), "Second edition.");
}

// Each case expects the note, a newline, then the stored copy or the part that was read. In the
// damaged case, bytes 0 to 26 hold the balanced document and the extra brace sits at byte 27, the
// offset the note counts from zero.
TEST_F(AboutTest, AgreementThatCannotBeReadIsReportedAboveTheStoredCopy)
{
    QTextDocument stored;
    ASSERT_TRUE(rtf::readFile(LicenceViewer::kStoredAgreement, stored).ok);
    const QString storedText = stored.toPlainText();
    const QString path = QDir::toNativeSeparators(QDir(folder.path()).filePath("NumoraUela.rtf"));
    const struct
    {
        const char *name;
        QByteArray file;
        QString note;
        QString below;
    } cases[] = {
        {"missing",
         {},
         "The file \"" + path
             + "\" was not found. The copy of the agreement kept in "
               "the program is shown below.",
         storedText},
        {"not RTF", "Just some text",
         "The file \"" + path
             + "\" is not an RTF document. The copy of "
               "the agreement kept in the program is shown below.",
         storedText},
        // A file read in part shows that part, with its note.
        {"damaged", "{\\rtf1\\ansi Kept text.\\par}}",
         "The file \"" + path
             + "\" is damaged: the "
               "closing brace at byte 27 has no opening brace. The part that could be read is "
               "shown below.",
         "Kept text."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed before each case so the missing case really has no file and no
        // earlier case's content is left behind.
        QFile::remove(QDir(folder.path()).filePath("NumoraUela.rtf"));
        if (!c.file.isEmpty())
            writeAgreement(c.file);
        click(names::About, "btnUela");
        EXPECT_TRUE(forms().isVisible(names::Licence));
        EXPECT_EQ(agreementText(), c.note + "\n" + c.below);
        EXPECT_TRUE(forms().isVisible(names::About));
    }
    // Read failures produced no message box, only the text in the viewer.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The viewer is built directly with its stored-copy path pointing into the temporary folder, so
// the stored copy itself can be missing or damaged.
TEST_F(AboutTest, AStoredCopyThatCannotBeReadIsSaidSoInsteadOfAnEmptyViewer)
{
    const QString stored = QDir(folder.path()).filePath("stored.rtf");
    const QString file = QDir(folder.path()).filePath("NumoraUela.rtf");
    const QString storedMissing = "The file \"" + QDir::toNativeSeparators(stored) + "\" was not found.";
    const struct
    {
        const char *name;
        QByteArray stored;
        QString shown;
    } cases[] = {
        {"missing", {}, "The agreement could not be shown.\n\n" + storedMissing},
        {"damaged", "{\\rtf1\\ansi Kept text.\\par}}",
         "The file \"" + QDir::toNativeSeparators(stored)
             + "\" is damaged: the closing brace at "
               "byte 27 has no opening brace. The part that could be read is shown below.\nKept text."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(stored);
        if (!c.stored.isEmpty()) {
            QFile out(stored);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.stored);
        }
        LicenceViewer viewer(nullptr, stored);
        auto *box = viewer.findChild<QTextEdit *>("rtfLicbox");
        EXPECT_EQ(box->toPlainText(), c.shown);
        // The cursor is expected at position 0, so the viewer opens at the start of its text.
        EXPECT_EQ(box->textCursor().position(), 0);
    }

    // A file that cannot be read either: both are named.
    QFile::remove(stored);
    LicenceViewer viewer(nullptr, stored);
    // With the requested file and the stored copy both missing, loadFile returns false. The header
    // and both notes are joined by blank lines, file first.
    EXPECT_FALSE(viewer.loadFile(file));
    EXPECT_EQ(viewer.findChild<QTextEdit *>("rtfLicbox")->toPlainText(),
              "The agreement could not be shown.\n\nThe file \"" + QDir::toNativeSeparators(file)
                  + "\" was not found.\n\n" + storedMissing);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(AboutTest, ViewerNotesAreEnglishWhateverTheLanguage)
{
    const QString path = QDir::toNativeSeparators(QDir(folder.path()).filePath("NumoraUela.rtf"));
    const struct
    {
        const char *name;
        QByteArray file;
        QString note;
    } cases[] = {
        {"missing",
         {},
         "The file \"" + path
             + "\" was not found. The copy of the agreement kept in "
               "the program is shown below."},
        {"damaged", "{\\rtf1\\ansi Kept text.\\par}}",
         "The file \"" + path
             + "\" is damaged: the "
               "closing brace at byte 27 has no opening brace. The part that could be read is "
               "shown below."},
    };
    // NotChosen is included as well as the five languages. Only the first line, the note, is
    // compared.
    for (const Language language : {NotChosen, English, French, German, Italian, Spanish}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in language " << int(language));
            QFile::remove(QDir(folder.path()).filePath("NumoraUela.rtf"));
            if (!c.file.isEmpty())
                writeAgreement(c.file);
            setInterfaceLanguage(language);
            click(names::About, "btnUela");
            EXPECT_EQ(agreementText().section('\n', 0, 0), c.note);
            // Opening the viewer must leave the chosen interface language as it was.
            EXPECT_EQ(interfaceLanguage(), language) << "the viewer stores no language";
        }
    }
}

TEST_F(AboutTest, ViewerStartsWithTheStoredAgreementAndKeepsOneDocument)
{
    QTextDocument stored;
    ASSERT_TRUE(rtf::readFile(LicenceViewer::kStoredAgreement, stored).ok);
    // Shown without a click, the viewer already holds the stored agreement.
    forms().show(names::Licence);
    EXPECT_EQ(agreementText(), stored.toPlainText());

    auto *box = child<QTextEdit>(names::Licence, "rtfLicbox");
    writeAgreement("{\\rtf1\\ansi Play for fun.\\par}");
    // Five good loads and one of a missing file must still leave exactly one QTextDocument under
    // the box, the one it displays.
    for (int i = 0; i < 5; ++i)
        click(names::About, "btnUela");
    QFile::remove(QDir(folder.path()).filePath("NumoraUela.rtf"));
    click(names::About, "btnUela");
    EXPECT_EQ(box->findChildren<QTextDocument *>().size(), 1);
    EXPECT_EQ(box->findChildren<QTextDocument *>().value(0), box->document());
}

TEST_F(AboutTest, StoredAgreementSaysWhatTheDisclaimerSays)
{
    QTextDocument stored;
    ASSERT_TRUE(rtf::readFile(LicenceViewer::kStoredAgreement, stored).ok);
    // simplified() folds line breaks and runs of spaces, so a phrase split across RTF lines still
    // matches.
    const QString text = stored.toPlainText().simplified();
    for (const char *term : {"for your personal amusement only", "not guaranteed to win", "no advantage is implied",
                             "does not endorse lotteries", "You may not publish or redistribute them",
                             "the person who obtained this copy of Numora"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(term))) << term;
    EXPECT_FALSE(text.contains("given to you free of charge"));
}

TEST_F(AboutTest, WebSiteAndSystemInformation)
{
    click(names::About, "cmdCorvaneSoftware");
    // The web button hands the address to the recording shell instead of a browser.
    EXPECT_EQ(desktop.opened(), QList<QUrl>{QUrl("https://numora.example/")});

    click(names::About, "cmdSysInfo");
    // Without the registry entry, System Info shows one message and About stays open.
    EXPECT_EQ(boxes.texts(), QStringList{"System Information Is Unavailable At This Time"});
    EXPECT_TRUE(forms().isVisible(names::About));

    // Once the key store names a path for the system information program, that path is started.
    // The box count stays at one, from the earlier click.
    keys.setString(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", "/usr/bin/hardinfo");
    click(names::About, "cmdSysInfo");
    EXPECT_EQ(desktop.started(), QStringList{"/usr/bin/hardinfo"});
    EXPECT_EQ(boxes.shown().size(), 1);
}
