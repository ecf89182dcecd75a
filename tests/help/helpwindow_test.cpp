/*
 * Drives the help window from the main window's help button and checks its layout, the guide in
 * its read-only box, and which bars under the flags are lit. A flag click loads that language's
 * guide through the RTF reader. Only when the guide reads does it switch the interface language,
 * which the main window's button captions then show. A failed read puts a note in the language in
 * force in place of the guide, and leaves the language and bars as they were. The fixture points
 * the program folder at the source guides; tests that swap it for a temporary folder do so before
 * the click they check.
 */
#include "helpwindows_fixture.h"

#include "help/helpwindow.h"
#include "rtf/rtfreader.h"
#include "help/videowindow.h"
#include "language/language.h"
#include "screens/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

using namespace numora;
namespace names = numora::names;

namespace {

// The seven bar shapes beneath the flags, in the order greenBars reports them, so expected lists
// must follow this order.
const QStringList kShapes{"FRAShape", "USShape", "CANShape", "ITAShape", "SPAShape", "UKShape", "GERShape"};

class HelpWindowTest : public HelpWindowsTest
{
protected:
    // Opens the help window the way a user does, through the main window's help button.
    HelpWindow *openHelp()
    {
        click(names::MainWindow, "CmdHlp");
        return forms().form<HelpWindow>(names::Help);
    }
    // Plain text only, so guides compare without their formatting.
    QString guideText() { return child<QTextEdit>(names::Help, "RtfBoxHlp")->toPlainText(); }
    // The bars drawn green; every other bar must be red.
    QStringList greenBars()
    {
        QStringList green;
        for (const QString &name : kShapes) {
            const QColor colour = child<RectShape>(names::Help, name)->borderColor();
            // Exact colour match: a shade near green counts as neither colour and fails the red
            // check below.
            if (colour == QColor(0x00, 0xFF, 0x00))
                green << name;
            else
                EXPECT_EQ(colour, QColor(0xFF, 0x00, 0x00)) << name.toStdString();
        }
        return green;
    }
    QStringList mainCaptions()
    {
        QStringList list;
        // These buttons belong to the main window, so their captions show that a language switch
        // reached beyond the help window.
        for (const char *name : {"btnCst", "CmdHlp", "cmdAbout"})
            list << child<QPushButton>(names::MainWindow, QString::fromLatin1(name))->text();
        return list;
    }
    static QString fileText(const QString &name)
    {
        // The expected text comes from the same RTF reader, so a guide compares with itself
        // whatever the reader makes of it; a failed read fails here instead of matching an empty
        // text.
        QTextDocument doc;
        EXPECT_TRUE(rtf::readFile(QDir(kDocsDir).filePath(name), doc).ok) << name.toStdString();
        return doc.toPlainText();
    }
    // All three English-speaking flags light together, whichever of them was clicked.
    const QStringList kEnglishBars{"USShape", "CANShape", "UKShape"};
};

} // namespace

TEST_F(HelpWindowTest, OpensWithTheStoredEnglishGuideAndEnglishBars)
{
    // German is set before the window opens, to show that the window starts on the English guide
    // whatever language is in force.
    applyLanguage(German);
    HelpWindow *help = openHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Numora Help");
    // The box sits 8 pixels in from each side: 8 + 433 + 8 = 449.
    EXPECT_EQ(help->size(), QSize(449, 380));
    EXPECT_EQ(child(names::Help, "RtfBoxHlp")->geometry(), QRect(8, 8, 433, 297));
    EXPECT_TRUE(child<QTextEdit>(names::Help, "RtfBoxHlp")->isReadOnly());
    const struct
    {
        const char *flag;
        int left;
    } flags[] = {{"picFRA", 8},   {"PicUS", 64},  {"picCAN", 120}, {"PicITA", 176},
                 {"picSPA", 232}, {"PicUK", 288}, {"picGER", 344}, {"imgFilm", 400}};
    // Flags stand 56 pixels apart from left 8, so the film picture at 400 follows the seventh flag
    // at 344; all share top 320 and a 41 pixel square.
    for (const auto &f : flags)
        EXPECT_EQ(child(names::Help, f.flag)->geometry(), QRect(f.left, 320, 41, 41)) << f.flag;
    // Each bar is one pixel high at top 368, seven pixels under its flag's bottom edge (320 + 41 =
    // 361); the German bar stands for all.
    EXPECT_EQ(child(names::Help, "GERShape")->geometry(), QRect(344, 368, 41, 1));

    EXPECT_EQ(guideText(), fileText("Numora User Guide.rtf"));
    EXPECT_EQ(greenBars(), kEnglishBars);
    // The window reads no language of its own.
    EXPECT_EQ(interfaceLanguage(), German);
    // Opening with a guide that reads shows no message box.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(HelpWindowTest, FlagsLoadTheirGuideThenSwitchTheLanguageAndTheBars)
{
    openHelp();
    // Rows are clicked in order, so each checks the switch from the row before; the last row
    // repeats the Spanish flag, so a click on the language already in force must give the same
    // result.
    const struct
    {
        const char *flag;
        std::uint8_t language;
        const char *guide;
        QStringList captions;
        QStringList green;
    } cases[] = {
        {"picGER", German, "649HlpGuideGerman.rtf", {"Sitte", "Aufhelfe", "Labout"}, {"GERShape"}},
        {"PicUS", English, "Numora User Guide.rtf", {"Custom", "Help", "About"}, kEnglishBars},
        {"picFRA", French, "649HlpGuideFrench.rtf", {"Coutume", "Aider", "About"}, {"FRAShape"}},
        {"picCAN", English, "Numora User Guide.rtf", {"Custom", "Help", "About"}, kEnglishBars},
        {"PicITA", Italian, "649HlpGuideItalian.rtf", {"Costume", "Help", "About"}, {"ITAShape"}},
        {"PicUK", English, "Numora User Guide.rtf", {"Custom", "Help", "About"}, kEnglishBars},
        {"picSPA", Spanish, "649HlpGuideSpanish.rtf", {"Costumbre", "Ayudar", "Sobre"}, {"SPAShape"}},
        {"picSPA", Spanish, "649HlpGuideSpanish.rtf", {"Costumbre", "Ayudar", "Sobre"}, {"SPAShape"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flag);
        clickLabel(names::Help, c.flag);
        EXPECT_EQ(interfaceLanguage(), c.language);
        EXPECT_EQ(mainCaptions(), c.captions);
        EXPECT_EQ(guideText(), fileText(c.guide));
        // Only the clicked language's bar lights, except that any English flag lights all three
        // English bars.
        EXPECT_EQ(greenBars(), c.green);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(HelpWindowTest, ReopeningShowsEnglishWhileTheLanguageStays)
{
    openHelp();
    clickLabel(names::Help, "picSPA");
    // Closing unloads the form, so the second openHelp builds a new window, which starts again on
    // the English guide and bars while the Spanish interface language survives.
    forms().form(names::Help)->close();
    EXPECT_FALSE(forms().isLoaded(names::Help));

    openHelp();
    EXPECT_EQ(guideText(), fileText("Numora User Guide.rtf"));
    EXPECT_EQ(greenBars(), kEnglishBars);
    EXPECT_EQ(interfaceLanguage(), Spanish);
    EXPECT_EQ(mainCaptions(), (QStringList{"Costumbre", "Ayudar", "Sobre"}));
}

TEST_F(HelpWindowTest, UnreadableGuideSaysWhyAndKeepsLanguageAndBars)
{
    // Four ways a guide can fail to read, each in a fresh temporary folder; the reasons are in
    // Italian because the Italian flag is clicked before them.
    const struct
    {
        const char *name;
        const char *content; // nullptr: no file; "/": a folder in its place
        const char *reason;  // in Italian, the language in force
    } cases[] = {
        {"missing", nullptr, "non è stato trovato"},
        {"folder", "/", "è una cartella"},
        {"empty", "", "è vuoto"},
        {"not RTF", "Hallo Welt", "non è un documento RTF"},
    };
    openHelp();
    clickLabel(names::Help, "PicITA");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // Only the German guide's name is planted, and only the German flag is clicked.
        const QString guide = folder.filePath("649HlpGuideGerman.rtf");
        if (c.content && QByteArray(c.content) == "/") {
            ASSERT_TRUE(QDir(folder.path()).mkdir("649HlpGuideGerman.rtf"));
        } else if (c.content) {
            QFile file(guide);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // Swapped in after the folder is prepared, so the click reads from it.
        setProgramFolder(folder.path());

        clickLabel(names::Help, "picGER");
        EXPECT_TRUE(forms().isVisible(names::Help));
        const QString text = guideText();
        EXPECT_TRUE(text.startsWith("Non è stato possibile mostrare la guida.")) << text.toStdString();
        // The path is shown with native separators between Italian guillemets.
        EXPECT_TRUE(text.contains("«" + QDir::toNativeSeparators(guide) + "»")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
        EXPECT_TRUE(text.endsWith("La lingua non è stata cambiata.")) << text.toStdString();
        EXPECT_EQ(interfaceLanguage(), Italian);
        // Captions and bar stay Italian: a failed read changes nothing but the box's text.
        EXPECT_EQ(mainCaptions(), (QStringList{"Costume", "Help", "About"}));
        EXPECT_EQ(greenBars(), QStringList{"ITAShape"});
    }
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A guide that reads again works as ever.
    setProgramFolder(kDocsDir);
    // Back in the source guides, the same flag works and German takes effect, so a failure leaves
    // no lasting state.
    clickLabel(names::Help, "picGER");
    EXPECT_EQ(guideText(), fileText("649HlpGuideGerman.rtf"));
    EXPECT_EQ(interfaceLanguage(), German);
}

TEST_F(HelpWindowTest, GuideOfTheLargestSizeIsShownAndOneByteMoreIsRefused)
{
    openHelp();
    clickLabel(names::Help, "PicITA");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    setProgramFolder(folder.path());
    const QString guide = folder.filePath("649HlpGuideGerman.rtf");
    // Tests the size bound at its edge: a file of exactly rtf::maxFileSize is read, and one byte
    // more is refused.
    for (const qint64 size : {rtf::maxFileSize, rtf::maxFileSize + 1}) {
        SCOPED_TRACE(size);
        // "Hallo", then binary data that fills the file; sparse, so little is written.
        const QByteArray head = "{\\rtf1 Hallo{\\*\\pad\\bin" + QByteArray::number(size - 34) + " ";
        // The head is 23 characters, then the count's digits and a space, so 32 holds only while
        // the count has eight digits.
        ASSERT_EQ(head.size(), 32);
        QFile file(guide);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        // Resizing pads with zero bytes up to size − 2, so the binary group covers bytes 32 to
        // size − 3, exactly size − 34 of them, and the two closing braces end the file at size.
        ASSERT_TRUE(file.resize(size - 2));
        ASSERT_TRUE(file.seek(size - 2));
        file.write("}}");
        file.close();
        ASSERT_EQ(QFileInfo(guide).size(), size);

        clickLabel(names::Help, "picGER");
        if (size == rtf::maxFileSize) {
            EXPECT_EQ(guideText(), "Hallo");
            EXPECT_EQ(interfaceLanguage(), German);
            // Restores Italian so that the oversize round can show the language was left alone.
            setInterfaceLanguage(Italian);
        } else {
            EXPECT_EQ(guideText(),
                      "Non è stato possibile mostrare la guida.\n\nIl file «" + QDir::toNativeSeparators(guide)
                          + "» è troppo grande per essere un documento (al massimo 64 MB)."
                            "\n\nLa lingua non è stata cambiata.");
            EXPECT_EQ(interfaceLanguage(), Italian);
        }
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(HelpWindowTest, NoteOfAMissingGuideSpeaksTheLanguageInForce)
{
    // The temporary folder stays empty, so every click on the Spanish flag fails with "not found".
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    const QString guide = QDir::toNativeSeparators(folder.filePath("649HlpGuideSpanish.rtf"));
    openHelp();
    // NotChosen gets the English note; each language frames the path in its own quotation marks.
    const struct
    {
        Language language;
        QString note;
    } cases[] = {
        {NotChosen,
         "The guide could not be shown.\n\nThe file \"" + guide
             + "\" was not found.\n\nThe language has not been changed."},
        {English,
         "The guide could not be shown.\n\nThe file \"" + guide
             + "\" was not found.\n\nThe language has not been changed."},
        {French,
         "Le guide n’a pas pu être affiché.\n\nLe fichier « " + guide
             + " » est introuvable.\n\nLa langue n’a pas été changée."},
        {German,
         "Die Anleitung konnte nicht angezeigt werden.\n\nDie Datei „" + guide
             + "“ wurde nicht gefunden.\n\nDie Sprache wurde nicht geändert."},
        {Italian,
         "Non è stato possibile mostrare la guida.\n\nIl file «" + guide
             + "» non è stato trovato.\n\nLa lingua non è stata cambiata."},
        {Spanish,
         "No se ha podido mostrar la guía.\n\nNo se ha encontrado el archivo «" + guide
             + "».\n\nEl idioma no se ha cambiado."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.language));
        // The language is set directly between rounds, since the failing click never changes it.
        setInterfaceLanguage(c.language);
        clickLabel(names::Help, "picSPA");
        EXPECT_EQ(guideText(), c.note);
        EXPECT_EQ(interfaceLanguage(), c.language);
    }
}

TEST_F(HelpWindowTest, DamagedGuideShowsWhatWasReadWithANoteInItsLanguage)
{
    QTemporaryDir folder;
    const QString guide = folder.filePath("649HlpGuideFrench.rtf");
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Counting from 0, the first closing brace at byte 19 ends the group, and the second, at byte
    // 20, has nothing to close; the reader reports it there after reading "Bonjour".
    file.write("{\\rtf1\\ansi Bonjour}}");
    file.close();
    setProgramFolder(folder.path());

    openHelp();
    clickLabel(names::Help, "picFRA");
    // The click brings French in, and the note above the French guide is French too.
    EXPECT_TRUE(guideText().startsWith("Le fichier « " + QDir::toNativeSeparators(guide)
                                       + " » est endommagé : l’accolade fermante à l’octet 20"))
        << guideText().toStdString();
    // The note ends with a line saying the readable part follows, and that part ends the box's
    // text.
    EXPECT_TRUE(guideText().contains("La partie qui a pu être lue est affichée ci-dessous.\n"));
    EXPECT_TRUE(guideText().endsWith("Bonjour"));
    EXPECT_EQ(interfaceLanguage(), French);
    EXPECT_EQ(greenBars(), QStringList{"FRAShape"});
}

TEST_F(HelpWindowTest, BoxKeepsOnlyTheGuideItShows)
{
    openHelp();
    auto *box = child<QTextEdit>(names::Help, "RtfBoxHlp");
    // A QPointer turns null once the document it watches is deleted, which is how the test sees
    // the replaced guide freed.
    const QPointer<QTextDocument> stored = box->document();
    for (const char *flag : {"picGER", "PicUS", "picFRA", "picGER", "picSPA", "PicITA", "PicUK"})
        clickLabel(names::Help, flag);
    EXPECT_TRUE(stored.isNull()) << "the stored guide's document is deleted once replaced";
    // The current document is the box's only QTextDocument child, so old guides do not pile up
    // across the seven clicks.
    EXPECT_EQ(box->findChildren<QTextDocument *>().size(), 1);

    // A guide that fails leaves its note as the one document.
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    clickLabel(names::Help, "picGER");
    // Two failing clicks in a row, so a note replacing a note is checked too.
    clickLabel(names::Help, "picGER");
    EXPECT_EQ(box->findChildren<QTextDocument *>().size(), 1);
    // That single child is the box's current document, not a leftover.
    EXPECT_EQ(box->findChildren<QTextDocument *>().value(0), box->document());
}

TEST_F(HelpWindowTest, FilmOpensTheVideoWindowOnce)
{
    // Static because the local class's load cannot capture a local variable; reset so a repeated
    // run starts from zero.
    static int loads = 0;
    loads = 0;
    class CountingVideo : public Form
    {
    public:
        void load() override { ++loads; }
    };
    // Replaces the fixture's video factory, so each video window made counts one load.
    forms().registerForm(names::Video, [] { return new CountingVideo; });
    openHelp();
    clickLabel(names::Help, "imgFilm");
    // The second click finds the video window already loaded and does not load another.
    clickLabel(names::Help, "imgFilm");
    EXPECT_TRUE(forms().isVisible(names::Video));
    EXPECT_EQ(loads, 1);
    // The film click leaves the interface language alone.
    EXPECT_EQ(interfaceLanguage(), English);
}
