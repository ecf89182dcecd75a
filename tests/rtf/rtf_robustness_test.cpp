/*
 * Feeds the RTF reader malformed input in two ways: a loop that makes random edits to seed
 * documents, and a parameterized suite that reads every file in the regression data folder. Both
 * routes pass the input, the reader's result and the filled document to expectSound. It checks
 * that a failed read leaves an empty document and an error message, that the text is no longer
 * than the input, and that a damaged read reports an error and a position inside the input.
 */
#include "rtf_test_support.h"

#include <QDir>

#include <random>

using namespace numora::rtf;
using namespace rtftest;

namespace {

// Whatever a reader result says must fit the document it left behind.
void expectSound(const QByteArray &input, const ReadResult &result, const QTextDocument &doc)
{
    // A failed read must not leave partial content behind and must always carry a message.
    if (!result.ok) {
        EXPECT_TRUE(doc.isEmpty());
        EXPECT_FALSE(result.error.isEmpty());
        return;
    }
    // characterCount includes the final paragraph separator, so an empty document counts 1; the +1
    // lets an empty input pass.
    EXPECT_LE(doc.characterCount(), input.size() + 1);
    if (result.damaged) {
        EXPECT_FALSE(result.error.isEmpty());
        // Position is a byte offset, and equal to the size is allowed so damage detected at the
        // very end still passes.
        EXPECT_GE(result.position, 0);
        EXPECT_LE(result.position, input.size());
    }
}

std::vector<QByteArray> seeds()
{
    std::vector<QByteArray> out = {
        readFixture("libreoffice.rtf"),
        readFixture("pandoc.rtf"),
        R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fcharset238 A;}{\f1\fcharset2 Symbol;}{\f2\fcharset128 J;}})"
        R"({\colortbl;\red255\green0\blue0;}\uc2\u-10179 ab\u-8704\'41\'42{\f1\'b7}{\f2\'82\'a0}\cf1\b x\par})",
        R"({\rtf1{\field{\*\fldinst HYPERLINK "u" \\l "a"}{\fldrslt{\ul link}}}{\upr{a}{\*\ud{b}}}\trowd a\cell b\cell\row})",
        R"({\rtf1 a\par\trowd\trqc\clbrdrt\brdrs\cellx900\cellx2000\pard\intbl\qc x\cell{\v y}\cell\row)"
        R"(\pard\intbl\itap2 n\nestcell{\*\nesttableprops\trowd\cellx9\nestrow}\itap1\cell\row b})",
        R"({\rtf1{\*\shppict{\pict\pngblip\picwgoal30\pichgoal30\bin4 {}\x}}{\nonshppict{\pict\wmetafile8 01}}\line\tab})",
        "{\\rtf1 one\\\ntwo\\'e9\\u233?{\\*\\x{\\y}}\\~\\-\\_\\{\\}\\\\}",
    };
    out.push_back("{\\rtf1{\\pict\\pngblip\\picw3\\pich3 " + encodedImage("png", QSize(3, 3)).toHex() + "}}");
    out.push_back("{\\rtf1{\\pict\\jpegblip " + encodedImage("jpeg", QSize(5, 4)).toHex() + "}}");
    return out;
}

// Bounded random mutations of the fixtures, with a fixed seed so a failure repeats.
TEST(RtfRobustness, MutatedDocumentsAreReadWithoutFault)
{
    const std::vector<QByteArray> inputs = seeds();
    // clang-format off
    const char *tokens[] = {"{", "}", "\\", "\\'", "\\'9", "\\'ff", "\\u-", "\\u55357?", "\\u56832 ", "\\uc9 ",
                            "\\bin", "\\bin7 ", "\\bin99999999999 ", "\\*", "\\pict\\pngblip ", "\\pict\\emfblip\\picw99999 ",
                            "\\par", "\\cell", "\\row", "\\fldrslt ", "\\fldinst ", "\\fs-999999999999", "\\f7 ",
                            "\\ansicpg932 ", "\\ansicpg65001 ", "\\upr{", "{\\*\\ud ", "\\v ", "\\fonttbl ", "\\colortbl ",
                            "\\picscalex99999 ", "\\picwgoal-5 ", "\\'", "\r\n", "\\\n", "\0", "\xEF\xBF\xBC", "\\u-1568 ",
                            "\\u64976 ", "\\u8233 ", "\\u13 ", "\\trowd", "\\cellx-9 ", "\\cellx99999999999 ",
                            "\\intbl ", "\\nestcell ", "\\nestrow ", "{\\*\\nesttableprops ", "\\clbrdrt\\brdrdb\\brdrw99 ",
                            "\\trqc "};
    // clang-format on
    // Broken pictures make the image decoders complain; that is expected here.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::mt19937 rng(20240611);
    // Returns a value in 0..n-1; the upper bound is clamped so pick(0), e.g. on an empty input,
    // yields 0 instead of an invalid range.
    auto pick = [&](qsizetype n) {
        return qsizetype(std::uniform_int_distribution<qint64>(0, std::max<qint64>(n - 1, 0))(rng));
    };
    for (int i = 0; i < 3000; ++i) {
        QByteArray input = inputs[size_t(pick(qsizetype(inputs.size())))];
        const int edits = 1 + int(pick(4));
        for (int e = 0; e < edits; ++e) {
            // Ranges over 0..size inclusive so insertions can append; case 0 clamps it to the last
            // existing byte.
            const qsizetype at = pick(input.size() + 1);
            switch (pick(6)) {
            case 0:
                if (!input.isEmpty())
                    input[std::min(at, input.size() - 1)] = char(pick(256));
                break;
            case 1: {
                const char *token = tokens[pick(std::size(tokens))];
                // The "\0" token has strlen 0, so its length is forced to 1 to insert an actual
                // NUL byte.
                input.insert(at, QByteArray(token, token[0] ? qsizetype(strlen(token)) : 1));
                break;
            }
            case 2: input.remove(at, pick(64)); break;
            // Copies up to 127 bytes from elsewhere in the same input, repeating real control
            // words and groups.
            case 3: input.insert(at, input.mid(pick(input.size()), pick(128))); break;
            case 4: input.truncate(at); break;
            // A run of up to 299 identical braces drives group depth high or unbalances it.
            default: input.insert(at, QByteArray(int(pick(300)), pick(2) ? '{' : '}')); break;
            }
        }
        QTextDocument doc;
        const ReadResult result = read(input, doc);
        expectSound(input, result, doc);
        // HasFailure stays true after any failed check, so the offending input is printed once and
        // the loop stops rather than flooding the log.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "input " << i << ": " << input.toStdString();
            break;
        }
    }
    qInstallMessageHandler(previous);
}

// Inputs that once broke the reader, kept as files.
std::vector<std::string> regressionFiles()
{
    std::vector<std::string> names;
    // Entries come sorted by name so test order is stable; a missing folder gives an empty list.
    const QDir dir(testData() + "/rtf-regressions");
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class RtfRegression : public testing::TestWithParam<std::string>
{};

TEST_P(RtfRegression, IsReadWithoutFault)
{
    QFile file(testData() + "/rtf-regressions/" + QString::fromStdString(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    QTextDocument doc;
    expectSound(input, read(input, doc), doc);
}

// Lets an empty regression folder pass without gtest reporting an uninstantiated suite.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RtfRegression);
INSTANTIATE_TEST_SUITE_P(Files, RtfRegression, testing::ValuesIn(regressionFiles()),
                         [](const testing::TestParamInfo<std::string> &row) {
                             // gtest names accept only letters, digits and underscores, so
                             // "a-1.rtf" becomes "a_1_rtf".
                             std::string name = row.param;
                             for (char &c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
