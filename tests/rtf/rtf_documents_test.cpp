// Every stored input, and inputs made from it (cut short at several places, bytes changed,
// control words put in), still gives the document recorded in rtf-documents.txt: the reader's
// result and a hash of the document's HTML and of its pictures. A change to the reader that
// changes what it builds fails here and names the inputs.
//
// After a change meant to alter documents, write the record again with
//   NUMORA_WRITE_RTF_DOCUMENTS=1 build/tests/rtf/rtf_documents_tests
// and NUMORA_RTF_DUMPS=FOLDER keeps each input's full dump there, for comparing two builds.
#include "rtf_test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace numora::rtf;

namespace {

// One reader input: name is the folder label and file, plus " cut at N" or " changed K" for made
// inputs, and is the key of its line in the record.
struct Input
{
    QString name;
    QByteArray bytes;
};

// Words and marks put into inputs: what breaks readers most often.
// clang-format off
const char *const kInserts[] = {
    "{", "}", "\\", "\\'", "\\'e9", "\\*", "\\u-3913 ", "\\uc0 ", "\\uc2 ", "\\bin5 ", "\\par ",
    "\\pard ", "\\plain ", "\\cell ", "\\row ", "\\trowd ", "\\cellx500 ", "\\intbl ", "\\nestcell ",
    "\\nestrow ", "{\\*\\nesttableprops ", "\\f99 ", "\\fs-4 ", "{\\pict\\pngblip 89504e47}",
    "{\\pict\\picw100\\pich100 ", "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt ", "\\u55357 ",
    "\\u56832 ", "\\'ff", "\\~", "\\_", "\\-", "\r\n", "\\\r", "\t", "{\\fonttbl{\\f0\\fcharset128 A;}}",
    "{\\colortbl;\\red300\\green0\\blue0;}", "\\sect ", "\\line ", "\\upr{", "\\ud{", "\\v ",
    "\\cf99 ", "\\tx-5 ", "\\tqr\\tx4000 ",
};
// clang-format on

// A plain 64-bit generator, so that the inputs are the same everywhere.
struct Random
{
    std::uint64_t state;
    // One linear congruential step over the whole 64-bit state; only the top 31 bits are returned,
    // as the low bits of such a generator repeat with short periods.
    std::uint64_t next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    }
    // A value from 0 to n - 1 by remainder, and 0 for an n of zero or less; an empty array gives
    // below(0 + 1), which is always 0.
    qsizetype below(qsizetype n) { return n <= 0 ? 0 : qsizetype(next() % std::uint64_t(n)); }
};

QByteArray mutate(const QByteArray &from, Random &random)
{
    QByteArray bytes = from;
    // One to four changes, each applied to the bytes already changed by the ones before.
    const int changes = 1 + int(random.below(4));
    for (int i = 0; i < changes; ++i) {
        // at may equal the size, so an insert can land at the very end.
        const qsizetype at = random.below(bytes.size() + 1);
        switch (random.below(4)) {
        case 0: bytes.insert(at, kInserts[random.below(qsizetype(std::size(kInserts)))]); break;
        case 1: bytes.remove(at, 1 + random.below(64)); break;
        case 2:
            // At the end of the array there is no byte to overwrite, so this change is skipped.
            if (at < bytes.size())
                bytes[at] = char(random.below(256));
            break;
        default: {
            // Copies up to 200 bytes starting at at and inserts them at a second random place;
            // when at is the size, length is 0 and nothing is inserted.
            const qsizetype length = std::min<qsizetype>(1 + random.below(200), bytes.size() - at);
            bytes.insert(random.below(bytes.size() + 1), bytes.mid(at, length));
            break;
        }
        }
    }
    return bytes;
}

std::vector<Input> storedInputs()
{
    std::vector<Input> inputs;
    const QString data = rtftest::testData();
    const std::pair<QString, QString> folders[] = {
        {QStringLiteral("fixtures"), data + "/rtf-fixtures"},
        {QStringLiteral("regressions"), data + "/rtf-regressions"},
        {QStringLiteral("docs"), QStringLiteral(NUMORA_DOCS_DIR)},
    };
    for (const auto &[label, folder] : folders) {
        const QDir dir(folder);
        EXPECT_TRUE(dir.exists()) << qPrintable(folder);
        // Files are listed by name so that a rewritten record keeps a stable order.
        for (const QString &file : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(file));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
            inputs.push_back({label + '/' + file, f.readAll()});
        }
    }
    // Nesting past the reader's depth, closed and left open, with \bin data inside.
    const QByteArray deep = QByteArray(200, '{') + "b\\bin3 }}}" + QByteArray(200, '}');
    inputs.push_back({QStringLiteral("made/deep"), "{\\rtf1 a" + deep + "c}"});
    inputs.push_back({QStringLiteral("made/deep-open"), "{\\rtf1 a" + QByteArray(300, '{') + "b"});
    return inputs;
}

// The stored inputs, each cut short at several places and changed in several random ways.
std::vector<Input> allInputs()
{
    const std::vector<Input> stored = storedInputs();
    std::vector<Input> inputs = stored;
    for (const Input &input : stored) {
        // Inputs over 50,000 bytes get 6 cuts and 15 changed copies instead of 12 and 60, which
        // keeps the count of inputs down.
        const bool large = input.bytes.size() > 50'000;
        const int cuts = large ? 6 : 12;
        const int mutants = large ? 15 : 60;
        for (int k = 1; k <= cuts; ++k) {
            // Cuts fall evenly at k / (cuts + 1) of the length: for 1,300 bytes and 12 cuts they
            // are at 100, 200, up to 1,200 bytes.
            const qsizetype at = input.bytes.size() * k / (cuts + 1);
            inputs.push_back({input.name + QStringLiteral(" cut at %1").arg(at), input.bytes.left(at)});
        }
        // The seed is the FNV-1a hash of the input's name, so each input gets its own changes, the
        // same from run to run.
        std::uint64_t seed = 14695981039346656037ULL;
        for (const char c : input.name.toUtf8())
            seed = (seed ^ std::uint8_t(c)) * 1099511628211ULL;
        Random random{seed};
        for (int k = 1; k <= mutants; ++k)
            inputs.push_back({input.name + QStringLiteral(" changed %1").arg(k), mutate(input.bytes, random)});
    }
    return inputs;
}

// Spells each reader error as text for the record; a value outside the enumerators gives "?".
const char *codeName(ReadError code)
{
    switch (code) {
    case ReadError::None: return "None";
    case ReadError::FileMissing: return "FileMissing";
    case ReadError::Folder: return "Folder";
    case ReadError::NotAllowed: return "NotAllowed";
    case ReadError::FileUnreadable: return "FileUnreadable";
    case ReadError::FileTooLarge: return "FileTooLarge";
    case ReadError::Empty: return "Empty";
    case ReadError::NotRtf: return "NotRtf";
    case ReadError::CutShort: return "CutShort";
    case ReadError::StrayBrace: return "StrayBrace";
    case ReadError::TooDeep: return "TooDeep";
    case ReadError::BadPicture: return "BadPicture";
    case ReadError::TooLong: return "TooLong";
    }
    return "?";
}

// Appends one line per picture, in document order, with its resource name, size and a SHA-1 of its
// pixels; child frames such as tables are walked recursively.
void addImages(QTextFrame *frame, const QTextDocument &doc, QByteArray &out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            addImages(child, doc, out);
            continue;
        }
        for (auto f = it.currentBlock().begin(); !f.atEnd(); ++f) {
            const QTextCharFormat format = f.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            // Converting to ARGB32 makes the hash depend on the pixels only, not on the format the
            // reader stored the image in; a missing resource gives a null image of size 0x0.
            const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(name))
                                     .value<QImage>()
                                     .convertToFormat(QImage::Format_ARGB32);
            out += name.toUtf8() + ' ' + QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height())
                + ' '
                + QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                           QCryptographicHash::Sha1)
                      .toHex()
                + '\n';
        }
    }
}

struct Dump
{
    QByteArray summary; // one line: result and document hash
    QByteArray full;    // the result, the HTML and the pictures
};

// Reads the input into a fresh document and builds its summary line, for example ok whole None at
// 1234, then the first 16 hex digits of the SHA-1 of the HTML and picture lines, then the error
// text in quotes.
Dump dump(const Input &input)
{
    QTextDocument doc;
    const ReadResult result = read(input.bytes, doc);
    QByteArray document = doc.toHtml().toUtf8() + '\n';
    addImages(doc.rootFrame(), doc, document);
    // Only 64 bits of the hash are kept, which keeps the record lines short.
    const QByteArray hash = QCryptographicHash::hash(document, QCryptographicHash::Sha1).toHex().left(16);
    const QByteArray line = QByteArray(result.ok ? "ok" : "failed") + (result.damaged ? " damaged " : " whole ")
        + codeName(result.code) + " at " + QByteArray::number(result.position) + ' ' + hash + " \""
        + result.error.toUtf8() + '"';
    return {line, line + '\n' + document};
}

QString recordPath() { return rtftest::testData() + "/rtf-documents.txt"; }

// Maps each input name to its summary, split at the first tab; a missing file gives an empty map,
// and lines without a name before the tab are skipped.
std::map<QString, QByteArray> readRecord()
{
    std::map<QString, QByteArray> record;
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly))
        return record;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().chopped(1);
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            record[QString::fromUtf8(line.left(tab))] = line.mid(tab + 1);
    }
    return record;
}

} // namespace

TEST(RtfDocuments, EveryInputGivesTheRecordedDocument)
{
    const std::vector<Input> inputs = allInputs();
    // Guards against the inputs quietly going missing, as with an empty fixture folder.
    ASSERT_GT(inputs.size(), 500u);
    const QString dumps = QString::fromLocal8Bit(qgetenv("NUMORA_RTF_DUMPS"));
    if (!dumps.isEmpty())
        QDir().mkpath(dumps);
    QByteArray written;
    const std::map<QString, QByteArray> record = readRecord();
    const bool write = qEnvironmentVariableIsSet("NUMORA_WRITE_RTF_DOCUMENTS");
    if (!write) {
        // Together with the lookup below, equal counts catch lines for inputs that are no longer
        // made.
        ASSERT_EQ(record.size(), inputs.size())
            << "the record " << qPrintable(recordPath()) << " holds other inputs than are made here";
    }
    for (const Input &input : inputs) {
        const Dump d = dump(input);
        written += input.name.toUtf8() + '\t' + d.summary + '\n';
        if (!dumps.isEmpty()) {
            QFile file(dumps + '/' + QString(input.name).replace('/', '_') + ".txt");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(d.full);
        }
        if (!write) {
            const auto found = record.find(input.name);
            ASSERT_NE(found, record.end()) << qPrintable(input.name);
            // Compared as std::string so that gtest prints both lines when they differ.
            EXPECT_EQ(d.summary.toStdString(), found->second.toStdString()) << qPrintable(input.name);
        }
    }
    if (write) {
        // Truncate replaces the whole record with the lines of this run.
        QFile file(recordPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(recordPath());
        file.write(written);
    }
}
