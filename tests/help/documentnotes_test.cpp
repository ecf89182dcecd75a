/*
 * Checks documentFault and damagedDocumentNote, which turn an rtf::ReadResult into a message that
 * names the file by its native path in one of five languages. Each test puts a file, a folder or
 * nothing into a temporary folder and reads it with rtf::readFile. It then compares the message
 * built from that result. The last test shows that the message depends only on the result, not on
 * what the path holds when the message is asked for.
 */
#include "help/documentnotes.h"
#include "rtf/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace numora;

namespace {

// Writes `content` as the file `name` in `folder` (nullptr: no file; "/": a folder in its
// place) and reads it as the windows do.
rtf::ReadResult readAs(const QTemporaryDir &folder, const QString &name, const char *content)
{
    const QString path = folder.filePath(name);
    // The "/" marker makes a folder of that name instead of a file; nullptr writes nothing, so the
    // path is missing.
    if (content && QByteArray(content) == "/") {
        QDir(folder.path()).mkdir(name);
    } else if (content) {
        // The QFile closes when this block ends, so its bytes are on disk before readFile opens
        // the path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    // The document only receives whatever text was read; the tests look at the returned result
    // alone.
    QTextDocument doc;
    return rtf::readFile(path, doc);
}

} // namespace

TEST(DocumentNotes, SayWhichFileAndWhyInEveryLanguage)
{
    // Two hundred nested groups inside the outer one go past the depth the reader accepts, which
    // gives the too-deep case.
    const QByteArray deep = "{\\rtf1 " + QByteArray(200, '{') + "x" + QByteArray(200, '}') + "}";
    const struct
    {
        const char *name;
        const char *content;
        const char *english; // %1 the full path
    } cases[] = {
        {"missing", nullptr, "The file \"%1\" was not found."},
        {"folder", "/", "\"%1\" is a folder, not a document."},
        {"empty", "", "The file \"%1\" is empty."},
        {"not RTF", "Hello", "The file \"%1\" is not an RTF document."},
        {"cut short", "{\\rtf1 {\\b Hello}",
         "The file \"%1\" is damaged: it ends before all its groups are closed, so it may be cut short."},
        {"stray brace", "{\\rtf1 Hello} there}",
         "The file \"%1\" is damaged: the closing brace at byte 12 has no opening brace."},
        {"too deep", deep.constData(),
         "The file \"%1\" is damaged: its groups are nested too deeply at byte 134; the deeper part is left out."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // The name holds a blank and "%2", so any marker substitution run over the path itself
        // would show up as changed text.
        const QString path = folder.filePath("guide 100%2.rtf");
        const rtf::ReadResult result = readAs(folder, "guide 100%2.rtf", c.content);
        // Every case is one the reader either fails or marks damaged.
        ASSERT_TRUE(!result.ok || result.damaged);

        const QString english = QString::fromUtf8(c.english).replace("%1", QDir::toNativeSeparators(path));
        EXPECT_EQ(documentFault(path, result, English), english);
        EXPECT_EQ(documentFault(path, result, NotChosen), english) << "no language chosen yet reads as English";
        QSet<QString> texts;
        // Language values 1 to 5 are the five languages. Each message must contain the path and
        // differ from the other four.
        for (std::uint8_t language = 1; language <= 5; ++language) {
            const QString text = documentFault(path, result, Language(language));
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), 5) << "each language has its own text";
    }
}

TEST(DocumentNotes, MissingFileInTheFiveLanguages)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("NumoraUela.rtf");
    const rtf::ReadResult result = readAs(folder, "NumoraUela.rtf", nullptr);
    const QString shown = QDir::toNativeSeparators(path);
    const QStringList expected{
        QString("The file \"%1\" was not found.").arg(shown),
        QString("Le fichier « %1 » est introuvable.").arg(shown),
        QString("Die Datei „%1“ wurde nicht gefunden.").arg(shown),
        QString("Il file «%1» non è stato trovato.").arg(shown),
        QString("No se ha encontrado el archivo «%1».").arg(shown),
    };
    // The expected list is in language order, so language n is entry n − 1.
    for (std::uint8_t language = 1; language <= 5; ++language)
        EXPECT_EQ(documentFault(path, result, Language(language)), expected[language - 1]) << int(language);
}

TEST(DocumentNotes, DamagedNoteSaysTheReadablePartFollows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("649HlpGuideGerman.rtf");
    const rtf::ReadResult result = readAs(folder, "649HlpGuideGerman.rtf", "{\\rtf1 Hallo");
    // An unclosed group still yields text, so the result is both ok and damaged.
    ASSERT_TRUE(result.ok && result.damaged);
    // The note is the fault message followed by a sentence saying the readable part follows;
    // NotChosen again gives the English sentence.
    EXPECT_TRUE(damagedDocumentNote(path, result, German).startsWith(documentFault(path, result, German)));
    EXPECT_TRUE(damagedDocumentNote(path, result, German).endsWith("Der lesbare Teil wird unten angezeigt."));
    EXPECT_TRUE(damagedDocumentNote(path, result, NotChosen).endsWith("The part that could be read is shown below."));
}

// The note tells what the reader found when it read the file, even when the file has changed
// since: a document cut short stays cut short after a folder took its place.
TEST(DocumentNotes, SayWhatTheReaderFoundNotWhatTheFileIsNow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("guide.rtf");
    // The cut-short result is kept while the file is replaced by a folder, and the message built
    // from it still says cut short.
    const rtf::ReadResult cut = readAs(folder, "guide.rtf", "{\\rtf1 {\\b Hello}");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(folder.path()).mkdir("guide.rtf"));
    EXPECT_EQ(documentFault(path, cut, English),
              QString("The file \"%1\" is damaged: it ends before all its groups are closed, so it may be cut short.")
                  .arg(QDir::toNativeSeparators(path)));

    // Reading while a folder stands at the path gives the folder result, and removing the folder
    // afterwards leaves that message unchanged.
    const rtf::ReadResult isFolder = readAs(folder, "guide.rtf", nullptr);
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_EQ(documentFault(path, isFolder, English),
              QString("\"%1\" is a folder, not a document.").arg(QDir::toNativeSeparators(path)));
}
