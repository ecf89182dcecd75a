/*
 * Tests the RTF reader end to end. Each test feeds bytes to read or readFile, then compares the
 * document's plain text and the ReadResult's ok, damaged, code, position and error, along with
 * formats found through formatAt, blockAt and the table helpers below. Most inputs run through one
 * parameterised suite built from cases(), where a Case pairs an input with its expected text, an
 * optional check, the expected damage and optional Limits. A damaged read still has ok true and
 * keeps what it read; the refused inputs expect ok false and an emptied document. Further tests
 * cover file sizes, pictures stored as document resources, code page tables and files shaped like
 * real writers' output.
 */
#include "rtf_test_support.h"

#include "rtf/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <functional>

using namespace numora::rtf;
using namespace rtftest;

namespace {

using Check = std::function<void(const QTextDocument &)>;

// One row of the parameterised suite; a row with no check compares only its text and damage.
struct Case
{
    const char *name;
    QByteArray rtf;
    const char *text; // UTF-8; blocks joined by '\n'
    // Extra assertions run on the document after the text and damage checks pass or fail; empty
    // when the text is all the row pins.
    Check check = {};
    // The damage the read must report; None also requires damaged false, and any other value
    // requires damaged true, a non-empty message and a position inside the input.
    ReadError damage = ReadError::None;
    // Bounds handed to read; each limit row sets one field, such as paragraphs or formats, small
    // enough for a short input to cross it.
    Limits limits = {};
};

// gtest prints a parameter through PrintTo; printing only the name keeps inputs such as the
// 100000-brace one out of failure output.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// Only the root frame's direct child frames are visited, so tables inside a cell are not returned
// and a count of 1 means one top-level table.
std::vector<QTextTable *> tables(const QTextDocument &doc)
{
    std::vector<QTextTable *> out;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            out.push_back(table);
    return out;
}

// The table's cells, row by row, each cell's paragraphs joined by '\n'.
std::vector<QStringList> cells(const QTextTable &table)
{
    std::vector<QStringList> rows;
    // Every row and column is visited, so an empty cell shows as an empty string instead of being
    // skipped, as in {"", "C"} for table_cells.
    for (int r = 0; r < table.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < table.columns(); ++c) {
            QStringList paragraphs;
            for (QTextFrame::iterator it = table.cellAt(r, c).begin(); !it.atEnd(); ++it)
                paragraphs.append(it.currentBlock().text());
            row.append(paragraphs.join(u'\n'));
        }
        rows.push_back(row);
    }
    return rows;
}

// The only table of the document, with the given cells.
QTextTable *expectTable(const QTextDocument &doc, const std::vector<QStringList> &expected)
{
    // EXPECT rather than ASSERT, so a wrong count is reported and the test goes on; with several
    // tables the first is still compared and returned.
    const std::vector<QTextTable *> all = tables(doc);
    EXPECT_EQ(all.size(), 1u);
    // Callers that dereference the result ASSERT_TRUE it first, since a document without a table
    // gives null here.
    if (all.empty())
        return nullptr;
    EXPECT_EQ(cells(*all.front()), expected);
    return all.front();
}

QList<qreal> columnWidths(const QTextTable &table)
{
    QList<qreal> out;
    for (const QTextLength &length : table.format().columnWidthConstraints())
        out.append(length.type() == QTextLength::FixedLength ? length.rawValue() : -1);
    return out;
}

// `count` tab stops, a tenth of an inch apart.
QByteArray tabStops(int count)
{
    QByteArray words;
    // For count 3 this gives \tx144\tx288\tx432: each stop lies 144 twips past the one before.
    for (int i = 1; i <= count; ++i)
        words += "\\tx" + QByteArray::number(i * 144);
    return words;
}

// A font table of `count` fonts, \\f0 to \\f<count - 1>, each named F and its number.
QByteArray fontTable(int count)
{
    QByteArray table = "{\\fonttbl";
    // For count 2 the result is {\fonttbl{\f0 F0;}{\f1 F1;}}, so \f<n> selects the family named
    // F<n>.
    for (int i = 0; i < count; ++i)
        table += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    return table + "}";
}

// A colour table of `count` entries: the automatic colour, then red.
QByteArray colorTable(int count)
{
    // Entry 0 is the empty automatic colour before the first ';', so count 1 holds no red entry
    // and \cf<count - 1> picks the last red one; count 3 gives the automatic colour and two reds.
    QByteArray table = "{\\colortbl;";
    for (int i = 1; i < count; ++i)
        table += "\\red255\\green0\\blue0;";
    return table + "}";
}

// The address that makes the instruction "HYPERLINK <address>" `length` characters long.
QString linkAddress(int length) { return "https://example.org/" + QString(length - 30, 'a'); }

// A link field whose instruction is `length` characters long, its result "site".
QByteArray fieldLink(int length)
{
    // linkAddress takes away 30 for the 10 characters of "HYPERLINK " and its fixed 20-character
    // prefix, so fieldLink(4096) builds an instruction of exactly 4096 characters ending in 4066
    // 'a's.
    return "{\\rtf1{\\field{\\*\\fldinst HYPERLINK " + linkAddress(length).toLatin1() + "}{\\fldrslt site}}}";
}

// Large inputs are generated instead of written out: the deep nesting, the 32768-entry font and
// colour tables, the 100000 open braces and the long link instruction.
std::vector<Case> cases()
{
    // 5000 nested groups reach far past the depth limit. Inside them \bin2 and its delimiting
    // space take the two braces after it as binary data, so only the 5000 closers that follow end
    // the groups; the expected "ab" shows the x inside the too-deep groups is dropped while the b
    // after them is read.
    const QByteArray deep = "{\\rtf1 a" + QByteArray(5000, '{') + "x\\bin2 }}" + QByteArray(5000, '}') + "b}";
    // Adjacent string literals split the expected UTF-8 where a plain letter follows a \x escape,
    // since an escape would otherwise swallow a following hex digit such as e, f, b or a.
    return {
        // Tokens and delimiters
        {"space_ends_word", R"({\rtf1 \b bold\b0  plain})", "bold plain",
         [](const QTextDocument &d) {
             // The space after \b only delimits the word and is dropped, while the second space
             // after \b0 is text, leaving one space between the words.
             EXPECT_EQ(formatAt(d, "bold").fontWeight(), QFont::Bold);
             EXPECT_EQ(formatAt(d, "plain").fontWeight(), QFont::Normal);
         }},
        {"parameter_ends_word", R"({\rtf1 \fs40x\fs-2 y})", "xy",
         [](const QTextDocument &d) {
             // \fs counts half points, so fs40 gives 20; a negative size falls back to 12, and the
             // digits of fs40 end at x, which is text.
             EXPECT_EQ(formatAt(d, "x").fontPointSize(), 20);
             EXPECT_EQ(formatAt(d, "y").fontPointSize(), 12);
         }},
        {"huge_parameters", R"({\rtf1 \fs99999999999999999999 a\li-99999999999999 b\u99999999999 c})", "ab\xEF\xBF\xBD",
         [](const QTextDocument &d) { EXPECT_EQ(formatAt(d, "a").fontPointSize(), 1638); }},
        {"control_symbols", R"({\rtf1 a\{b\}c\\d\~e\-f\_g\|h\:i})",
         "a{b}c\\d\xC2\xA0"
         "e\xC2\xAD"
         "f\xE2\x80\x91gh"
         "i"},
        {"backslash_newline_is_paragraph", "{\\rtf1 one\\\ntwo\\\rthree}", "one\ntwo\nthree"},
        {"raw_newlines_ignored", "{\\rtf1 a\r\nb\tc\\tab d}", "ab\tc\td"},
        {"special_characters", R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
         "\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"},
        {"line_and_paragraphs", R"({\rtf1 a\line b\par\par c\par})",
         "a\xE2\x80\xA8"
         "b\n\nc"},
        {"page_and_section_breaks", R"({\rtf1\page a\page b\par\sect\sectd c\sect})", "a\nb\nc"},
        {"unknown_words_ignored", R"({\rtf1 \nosuchword12 a{\alsounknown b}\insrsid123 c})", "abc"},

        // \u and its fallback
        {"unicode_default_fallback", R"({\rtf1 caf\u233?s})", "caf\xC3\xA9s"},
        {"uc2_skips_two", R"({\rtf1\uc2 \u233 ab c})", "\xC3\xA9 c"},
        {"uc0_skips_nothing", R"({\rtf1\uc0\u233 x})", "\xC3\xA9x"},
        {"hex_fallback_counts_one", R"({\rtf1\uc1\u8220\'93quote\u8221\'94})", "\xE2\x80\x9Cquote\xE2\x80\x9D"},
        {"brace_ends_fallback", R"({\rtf1\uc3{\u233}abc})",
         "\xC3\xA9"
         "abc"},
        {"uc_belongs_to_group", R"({\rtf1{\uc2 \u233 ab}\u233 xy})", "\xC3\xA9\xC3\xA9y"},
        {"bin_counts_one", R"({\rtf1\u233\bin2 {}x})", "\xC3\xA9x"},
        {"negative_unicode", R"({\rtf1\u-27?})", "\xEF\xBF\xA5"},
        {"surrogate_pair", R"({\rtf1\u55357?\u56832?})", "\xF0\x9F\x98\x80"},
        {"negative_surrogate_pair", R"({\rtf1\u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},
        {"lone_high_surrogate", R"({\rtf1 a\u55357?b})",
         "a\xEF\xBF\xBD"
         "b"},
        {"lone_low_surrogate", R"({\rtf1 a\u56832?b})",
         "a\xEF\xBF\xBD"
         "b"},
        {"high_surrogate_at_end", R"({\rtf1 a\u55357?\par b\u55357?})", "a\xEF\xBF\xBD\nb\xEF\xBF\xBD"},

        // Code pages
        {"ansicpg1252", R"({\rtf1\ansi\ansicpg1252 \'80\'e9\'81})", "\xE2\x82\xAC\xC3\xA9\xEF\xBF\xBD"},
        {"ansicpg1250", R"({\rtf1\ansi\ansicpg1250 \'b9})", "\xC4\x85"},
        {"ansicpg1251", R"({\rtf1\ansi\ansicpg1251 \'c0})", "\xD0\x90"},
        {"mac_roman", R"({\rtf1\mac \'8e\'db})", "\xC3\xA9\xE2\x82\xAC"},
        {"ansicpg10000", R"({\rtf1\ansi\ansicpg10000 \'8e})", "\xC3\xA9"},
        {"pc_437", R"({\rtf1\pc \'82\'d5})", "\xC3\xA9\xE2\x95\x92"},
        {"pca_850", R"({\rtf1\pca \'d5})", "\xC4\xB1"},
        {"utf8_code_page", R"({\rtf1\ansicpg65001 \'c3\'a9})", "\xC3\xA9"},
        {"unknown_code_page", R"({\rtf1\ansicpg12345 \'e9a})",
         "\xEF\xBF\xBD"
         "a"},
        {"font_charsets",
         R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset238 B;}{\f2\fcharset204 C;})"
         R"({\f3\fcharset77 D;}{\f4\fcharset254 E;}{\f5\fcharset255 F;}{\f6\fcharset2 Symbol;}{\f7\fcharset1 G;})"
         R"({\f8\cpg1250 H;}{\f9\fcharset2 Wingdings;}}\'b9{\f1\'b9}{\f2\'c0}{\f3\'8e}{\f4\'d5}{\f5\'d5}{\f6\'b7a})"
         R"({\f7\'c0}{\f8\'b9}{\f9\'a7}{\f42\'c0}})",
         "\xC2\xB9\xC4\x85\xD0\x90\xC3\xA9\xE2\x95\x92\xC4\xB1\xE2\x80\xA2\xCE\xB1\xD0\x90\xC4\x85\xE2\x96\xAA\xD0"
         "\x90"},
        {"hex_digits_any_case_truncated", R"({\rtf1 \'E9\'e9\'4x\'})", "\xC3\xA9\xC3\xA9x"},

        // Destinations
        {"skipped_destinations",
         R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s1 Heading;}})"
         R"({\info{\title T}{\author A}}{\header H}{\footerf F}{\*\listtable{\list x}}{\*\listoverridetable y})"
         R"({\*\rsidtbl \rsid1}{\*\generator G;}{\*\xmlnstbl {\xmlns1 u}}{\*\themedata 0102}{\*\datastore 0304})"
         R"({\*\latentstyles\lsdstimax1 {\lsdlockedexcept x}}{\*\bkmkstart b}{\footnote note}Body})",
         "Body"},
        {"unknown_starred_group_skipped", R"({\rtf1 a{\*\unknownthing b{c}}d{\unknownword e}f})", "adef"},
        {"list_text_shown_pn_skipped",
         R"({\rtf1{\pntext 1.\tab}{\*\pn\pnlvlbody{\pntxta .}}One\par{\listtext \'b7\tab}Two{\pn\pnlvlblt{\pntxtb x}}})",
         "1.\tOne\n\xC2\xB7\tTwo"},
        {"font_table_without_groups",
         R"({\rtf1{\fonttbl\f0\fswiss\fcharset0 Helvetica;\f1\fnil Menlo{\*\falt M};}\f1 x})", "x",
         [](const QTextDocument &d) {
             // This table has no group per font: each entry ends at its ';', and the \*\falt group
             // inside the second entry must stay out of the name, so \f1 yields exactly that
             // family.
             EXPECT_EQ(formatAt(d, "x").fontFamilies().toStringList(), QStringList{"Menlo"});
         }},
        {"unicode_group_preferred", R"({\rtf1{\upr{ansi}{\*\ud{uni\u233?}}}})", "uni\xC3\xA9"},
        {"field_result_kept_as_link",
         R"({\rtf1{\field{\*\fldinst{HYPERLINK "https://example.org/a" \\o "tip"}}{\fldrslt{\ul site}}} end})",
         "site end",
         [](const QTextDocument &d) {
             // The escaped \o switch and its tip are not part of the target, and the anchor covers
             // only the field result: the text after the field is no link.
             EXPECT_TRUE(formatAt(d, "site").isAnchor());
             EXPECT_EQ(formatAt(d, "site").anchorHref(), "https://example.org/a");
             EXPECT_FALSE(formatAt(d, "end").isAnchor());
         }},
        {"field_link_to_bookmark", R"({\rtf1{\field{\fldinst HYPERLINK \\l "top"}{\fldrslt up}}})", "up",
         [](const QTextDocument &d) { EXPECT_EQ(formatAt(d, "up").anchorHref(), "#top"); }},
        {"field_without_link", R"({\rtf1{\field{\*\fldinst PAGE}{\fldrslt 3}}})", "3",
         [](const QTextDocument &d) { EXPECT_FALSE(formatAt(d, "3").isAnchor()); }},
        {"nested_field", R"({\rtf1{\field{\*\fldinst IF {\field{\*\fldinst X}{\fldrslt y}} = 1}{\fldrslt shown}}})",
         "shown"},
        {"bin_in_skipped_group", R"({\rtf1 a{\*\objdata \bin5 }}{\\}b})", "ab"},
        {"bin_longer_than_file", R"({\rtf1 a{\*\foo\bin999999999999 })", "a", {}, ReadError::CutShort},

        // Formats
        {"character_formats",
         R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}{\b B}{\i I}{\ul U}{\ul\ulnone N}{\ul V})"
         R"({\ul\ul0 W}{\strike S}{\fs40 T}{\cf1 R}{\highlight2 H}{\cb1 C}{\super P}{\sub Q}{\cf9 X}{\v hidden}x})",
         "BIUNVWSTRHCPQXx",
         [](const QTextDocument &d) {
             EXPECT_EQ(formatAt(d, "B").fontWeight(), QFont::Bold);
             EXPECT_TRUE(formatAt(d, "I").fontItalic());
             EXPECT_TRUE(formatAt(d, "U").fontUnderline());
             EXPECT_FALSE(formatAt(d, "N").fontUnderline());
             EXPECT_TRUE(formatAt(d, "V").fontUnderline());
             EXPECT_FALSE(formatAt(d, "W").fontUnderline());
             EXPECT_TRUE(formatAt(d, "S").fontStrikeOut());
             EXPECT_EQ(formatAt(d, "T").fontPointSize(), 20);
             EXPECT_EQ(formatAt(d, "R").foreground().color(), QColor(255, 0, 0));
             EXPECT_EQ(formatAt(d, "H").background().color(), QColor(0, 0, 255));
             EXPECT_EQ(formatAt(d, "C").background().color(), QColor(255, 0, 0));
             EXPECT_EQ(formatAt(d, "P").verticalAlignment(), QTextCharFormat::AlignSuperScript);
             EXPECT_EQ(formatAt(d, "Q").verticalAlignment(), QTextCharFormat::AlignSubScript);
             EXPECT_FALSE(formatAt(d, "X").hasProperty(QTextFormat::ForegroundBrush));
             // Closing each group restores the formats before it, so the final x has default
             // weight, no underline, 12 points and no foreground.
             const QTextCharFormat x = formatAt(d, "x");
             EXPECT_EQ(x.fontWeight(), QFont::Normal);
             EXPECT_FALSE(x.fontUnderline());
             EXPECT_EQ(x.fontPointSize(), 12);
             EXPECT_FALSE(x.hasProperty(QTextFormat::ForegroundBrush));
         }},
        {"plain_resets_to_default_font",
         R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}}\f1\b\i\ul\fs40 a\plain b})", "ab",
         [](const QTextDocument &d) {
             // \plain resets weight, style, underline and size, and the family goes back to the
             // \deff font with the sans-serif hint of its \fswiss family rather than keeping \f1.
             EXPECT_EQ(formatAt(d, "a").fontFamilies().toStringList(), QStringList{"Courier New"});
             const QTextCharFormat b = formatAt(d, "b");
             EXPECT_EQ(b.fontWeight(), QFont::Normal);
             EXPECT_FALSE(b.fontItalic());
             EXPECT_EQ(b.fontPointSize(), 12);
             EXPECT_EQ(b.fontFamilies().toStringList(), QStringList{"Arial"});
             EXPECT_EQ(b.fontStyleHint(), QFont::SansSerif);
         }},
        {"paragraph_formats",
         R"({\rtf1\qc\li720\ri360\fi-360\sb240\sa120 centred\par\pard reset\par\qr right\par\qj just\par})",
         "centred\nreset\nright\njust",
         [](const QTextDocument &d) {
             // Paragraph lengths arrive in twips and become a fifteenth of that: li720 gives 48,
             // ri360 24, fi-360 -24, sb240 16 and sa120 8.
             const QTextBlockFormat c = blockAt(d, "centred");
             EXPECT_EQ(c.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
             EXPECT_EQ(c.leftMargin(), 48);
             EXPECT_EQ(c.rightMargin(), 24);
             EXPECT_EQ(c.textIndent(), -24);
             EXPECT_EQ(c.topMargin(), 16);
             EXPECT_EQ(c.bottomMargin(), 8);
             // \pard brings alignment, margins and indent back to their defaults for the paragraph
             // after it.
             const QTextBlockFormat r = blockAt(d, "reset");
             EXPECT_EQ(r.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
             EXPECT_EQ(r.leftMargin(), 0);
             EXPECT_EQ(r.textIndent(), 0);
             EXPECT_EQ(blockAt(d, "right").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
             EXPECT_EQ(blockAt(d, "just").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
         }},
        {"paragraph_takes_properties_at_its_end", R"({\rtf1 a\qc\par b\qr})", "a\nb",
         [](const QTextDocument &d) {
             // A paragraph takes the properties in force when it ends: \qc given after a's text
             // still centres a, and b, closed by the end of the document, takes the \qr given
             // after its text.
             EXPECT_EQ(blockAt(d, "a").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
             EXPECT_EQ(blockAt(d, "b").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
         }},
        {"tabs_and_line_spacing", R"({\rtf1\tqr\tx720\tx1440\sl276\slmult1 a\tab b\par})", "a\tb",
         [](const QTextDocument &d) {
             // \tqr applies only to the next \tx, so the stop at 720 twips, 48, is right-aligned
             // and the one at 1440 left-aligned. \sl276 with \slmult1 becomes proportional height
             // 115, that is 276 over 240 as a percent.
             const QTextBlockFormat f = blockAt(d, "a");
             ASSERT_EQ(f.tabPositions().size(), 2);
             EXPECT_EQ(f.tabPositions().at(0).position, 48);
             EXPECT_EQ(f.tabPositions().at(0).type, QTextOption::RightTab);
             EXPECT_EQ(f.tabPositions().at(1).type, QTextOption::LeftTab);
             EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::ProportionalHeight);
             EXPECT_EQ(f.lineHeight(), 115);
         }},
        {"hanging_indent_is_a_tab_stop",
         R"({\rtf1\deftab360\li720\fi-360 \'b7\tab a\par\li1440\fi-720\tx360\tx2160 \tab b\par})", "\xC2\xB7\ta\n\tb",
         [](const QTextDocument &d) {
             const auto stops = [](const QTextBlockFormat &f) {
                 QList<qreal> out;
                 for (const auto &tab : f.tabPositions())
                     out.append(tab.position);
                 return out;
             };
             // The first paragraph sets no \tx, yet its negative first-line indent yields the
             // single stop 24; the second, with \tx360 and \tx2160, expects stops 48 and 96 only.
             EXPECT_EQ(stops(blockAt(d, "a")), QList<qreal>{24});
             EXPECT_EQ(stops(blockAt(d, "b")), (QList<qreal>{48, 96}));
             // \deftab360 sets the document's default tab distance to 24.
             EXPECT_EQ(d.defaultTextOption().tabStopDistance(), 24);
         }},
        {"table_cells", R"({\rtf1\trowd\cellx1000\cellx2000 A\cell B\par\cell\row\trowd\cell C\cell\row})", "A\tB\n\tC",
         [](const QTextDocument &d) {
             // Widths come from \cellx right edges in twips: 1000, then 2000 - 1000, each over 15.
             // The second row's \trowd names no edges yet fills both columns, and the \par right
             // before \cell adds no empty paragraph to B.
             const QTextTable *t = expectTable(d, {{"A", "B"}, {"", "C"}});
             ASSERT_TRUE(t);
             EXPECT_EQ(columnWidths(*t), (QList<qreal>{1000 / 15.0, 1000 / 15.0}));
         }},
        // The shape of the guides' share table: centred rows, bordered, bold header, centred cells.
        {"table_borders_alignment_and_widths",
         "{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}Before\\par\n"
         "\\trowd\\trgaph108\\trqc\\trkeep\\trhdr\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
         "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx1300\\clbrdrb\\brdrdb\\brdrw30\\brdrcf1\\cellx5000\n"
         "\\pard\\intbl\\qc{\\b Slider}\\cell\n\\pard\\intbl\\qr{\\b Share}\\cell\n\\row\n"
         "\\trowd\\trgaph108\\trqc\\clbrdrt\\brdrs\\cellx1300\\cellx5000\n"
         "\\pard\\intbl\\qc 20\\cell\\pard\\intbl 1 in 5\\cell\\row\n"
         "\\pard\\sa120 After\\par}",
         "Before\nSlider\tShare\n20\t1 in 5\nAfter",
         [](const QTextDocument &d) {
             // Widths follow the edges 1300 and 5000 - 1300 = 3700, each over 15. Border widths
             // become whole units: brdrw10 gives 1, brdrw30 with \brdrdb gives 3 in double style,
             // \brdrcf1 picks blue from the colour table, and a border with no colour is black.
             // \trgaph108 becomes a left padding of 108/15 = 7.2.
             QTextTable *t = expectTable(d, {{"Slider", "Share"}, {"20", "1 in 5"}});
             ASSERT_TRUE(t);
             EXPECT_EQ(t->format().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
             EXPECT_TRUE(t->format().borderCollapse());
             EXPECT_EQ(columnWidths(*t), (QList<qreal>{1300 / 15.0, 3700 / 15.0}));
             const QTextTableCellFormat a = t->cellAt(0, 0).format().toTableCellFormat();
             EXPECT_EQ(a.topBorder(), 1);
             EXPECT_EQ(a.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
             EXPECT_EQ(a.rightBorderBrush().color(), QColor(Qt::black));
             EXPECT_EQ(a.bottomBorder(), 1);
             EXPECT_EQ(a.verticalAlignment(), QTextCharFormat::AlignMiddle);
             EXPECT_EQ(a.leftPadding(), 108 / 15.0);
             const QTextTableCellFormat b = t->cellAt(0, 1).format().toTableCellFormat();
             EXPECT_EQ(b.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
             EXPECT_EQ(b.bottomBorder(), 3);
             EXPECT_EQ(b.bottomBorderBrush().color(), QColor(0, 0, 255));
             EXPECT_EQ(b.topBorder(), 0);
             EXPECT_EQ(b.verticalAlignment(), QTextCharFormat::AlignNormal);
             // Row two sets only \clbrdrt on its first cell, and nothing carries over from row
             // one: cell (1,1) has no top border.
             EXPECT_EQ(t->cellAt(1, 0).format().toTableCellFormat().topBorder(), 1);
             EXPECT_EQ(t->cellAt(1, 1).format().toTableCellFormat().topBorder(), 0);
             // Each cell paragraph keeps its own \pard and alignment: \qc, \qr, and left for the
             // cell with none.
             EXPECT_EQ(blockAt(d, "Slider").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
             EXPECT_EQ(blockAt(d, "Share").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
             EXPECT_EQ(blockAt(d, "1 in 5").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
             EXPECT_EQ(formatAt(d, "Slider").fontWeight(), QFont::Bold);
             EXPECT_EQ(formatAt(d, "20").fontWeight(), QFont::Normal);
             // The \pard after the table starts an ordinary paragraph whose \sa120 gives a bottom
             // margin of 8.
             EXPECT_EQ(blockAt(d, "After").bottomMargin(), 8);
         }},
        {"table_row_aligned_right", R"({\rtf1\trowd\trqr\cellx500 r\cell\row})", "r",
         [](const QTextDocument &d) {
             const QTextTable *t = expectTable(d, {{"r"}});
             ASSERT_TRUE(t);
             // \trqr aligns the whole table right; a single cell still forms a table.
             EXPECT_EQ(t->format().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
         }},
        {"table_cell_paragraphs",
         R"({\rtf1\trowd\cellx900\cellx1800\pard\intbl one\par\qc two\cell\pard\intbl\par three\cell\row})",
         "one\ntwo\t\nthree",
         [](const QTextDocument &d) {
             // The second cell begins with an empty paragraph from its \par, giving "\nthree"; the
             // \qc given before two applies to two, the paragraph it ends, and leaves one
             // left-aligned.
             expectTable(d, {{"one\ntwo", "\nthree"}});
             EXPECT_EQ(blockAt(d, "one").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
             EXPECT_EQ(blockAt(d, "two").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
         }},
        {"table_cell_with_link",
         R"({\rtf1\trowd\cellx900 {\field{\*\fldinst HYPERLINK "https://example.org"}{\fldrslt site}}\cell\row})",
         "site",
         [](const QTextDocument &d) {
             expectTable(d, {{"site"}});
             // The field inside the cell keeps its link target once the cell is built.
             EXPECT_EQ(formatAt(d, "site").anchorHref(), "https://example.org");
         }},
        {"table_in_table_read_as_text_in_its_cell",
         R"({\rtf1\trowd\cellx4000\cellx8000\pard\intbl\itap2 in1\nestcell in2\nestcell)"
         R"({\*\nesttableprops\trowd\clbrdrt\brdrs\cellx500\cellx1000\nestrow}{\nonesttables\par})"
         R"(\pard\intbl\itap2 in3\nestcell in4\nestcell{\*\nesttableprops\trowd\cellx500\cellx1000\nestrow})"
         R"({\nonesttables\par}\pard\intbl\itap1 outer\cell right\cell)"
         R"(\pard\intbl\trowd\clbrdrt\brdrs\cellx4000\cellx8000\row})",
         "in1\tin2\nin3\tin4\nouter\tright",
         [](const QTextDocument &d) {
             // Rows marked \itap2 and ended by \nestrow are not made into a table inside the cell:
             // their text joins the outer cell as tab-separated lines, and the \nesttableprops and
             // \nonesttables groups add nothing. The outer row's properties come after its cells
             // and still give widths 4000 and the top border.
             const QTextTable *t = expectTable(d, {{"in1\tin2\nin3\tin4\nouter", "right"}});
             ASSERT_TRUE(t);
             EXPECT_EQ(columnWidths(*t), (QList<qreal>{4000 / 15.0, 4000 / 15.0}));
             EXPECT_EQ(t->cellAt(0, 0).format().toTableCellFormat().topBorder(), 1);
         }},
        {"tables_in_groups_and_between_paragraphs",
         R"({\rtf1 a\par{\trowd\cellx500 b\cell\row}c\par{\trowd\cellx500\intbl d\cell\row}})", "a\nb\nc\nd",
         [](const QTextDocument &d) { EXPECT_EQ(tables(d).size(), 2u); }},
        {"cell_and_row_outside_any_table_are_tabs_and_lines", R"({\rtf1 a\cell b\cell\row c})", "a\tb\nc",
         [](const QTextDocument &d) { EXPECT_TRUE(tables(d).empty()); }},

        // Damaged documents read as far as they go
        {"missing_closing_braces", R"({\rtf1{\b bold)", "bold",
         [](const QTextDocument &d) { EXPECT_EQ(formatAt(d, "bold").fontWeight(), QFont::Bold); }, ReadError::CutShort},
        {"extra_closing_brace_at_end", "{\\rtf1 a}}\r\n", "a", {}, ReadError::StrayBrace},
        {"extra_closing_brace_inside", R"({\rtf1 a\b} b})", "a b", {}, ReadError::StrayBrace},
        {"nesting_too_deep", deep, "ab", {}, ReadError::TooDeep},
        {"nesting_too_deep_never_closed", "{\\rtf1 a" + QByteArray(100000, '{'), "a", {}, ReadError::TooDeep},
        // Damaged tables show every word.
        {"row_without_cells", R"({\rtf1 a\par\trowd\cellx500\row\trowd\row b})", "a\nb",
         [](const QTextDocument &d) { EXPECT_TRUE(tables(d).empty()); }},
        {"row_of_text_without_cell_marks", R"({\rtf1\trowd\cellx500 a\par b\row c})", "a\nb\nc",
         [](const QTextDocument &d) { expectTable(d, {{"a\nb"}}); }},
        {"more_cells_than_cellx", R"({\rtf1\trowd\cellx500 a\cell b\cell c\cell\row\trowd\cellx500 d\cell\row})",
         "a\tb\tc\nd\t\t",
         [](const QTextDocument &d) {
             // The first row has more \cell marks than \cellx edges and grows to three columns;
             // the shorter second row is filled with empty cells, shown as the trailing tabs.
             expectTable(d, {{"a", "b", "c"}, {"d", "", ""}});
         }},
        {"row_wider_than_the_rows_before", R"({\rtf1\trowd\cellx500 a\cell b\cell\row\intbl x\cell y\cell z\cell\row})",
         "a\tb\t\nx\ty\tz",
         [](const QTextDocument &d) {
             // A row wider than the rows before adds columns to the table; only the first column
             // has a \cellx width, so the new ones give -1. The second row carries on with \intbl
             // and no \trowd.
             const QTextTable *t = expectTable(d, {{"a", "b", ""}, {"x", "y", "z"}});
             ASSERT_TRUE(t);
             EXPECT_EQ(columnWidths(*t), (QList<qreal>{500 / 15.0, -1, -1}));
         }},
        {"table_open_at_end", R"({\rtf1\trowd\cellx500\cellx900 a\cell b)", "a\tb",
         [](const QTextDocument &d) {
             // The document ends inside the second cell, yet the table is kept and the open b
             // becomes its last cell.
             expectTable(d, {{"a", "b"}});
         },
         ReadError::CutShort},
        {"table_open_at_end_of_group", R"({\rtf1{\trowd\cellx500\intbl a\cell b}})", "a\tb",
         [](const QTextDocument &d) {
             // A group closing around an open row ends the table with no damage reported.
             expectTable(d, {{"a", "b"}});
         }},
        {"huge_and_negative_cellx",
         R"({\rtf1\trowd\trleft-99999999999\cellx-500\cellx-900\cellx99999999999 a\cell b\cell c\cell\row})", "a\tb\tc",
         [](const QTextDocument &d) {
             // Negative and huge edges and a huge negative \trleft still give a table: the
             // expected widths are 59500/15, none for the column whose edge lies left of the one
             // before, and 4000.
             const QTextTable *t = expectTable(d, {{"a", "b", "c"}});
             ASSERT_TRUE(t);
             EXPECT_EQ(columnWidths(*t), (QList<qreal>{59500 / 15.0, -1, 4000}));
         }},
        {"hidden_cells_left_out", R"({\rtf1\trowd\cellx500\cellx900 a\cell{\v b\cell}c\cell\row})", "a\tc",
         [](const QTextDocument &d) {
             // A \cell inside hidden \v text makes no column, so the visible row has two cells.
             expectTable(d, {{"a", "c"}});
         }},
        {"cells_in_skipped_groups", R"({\rtf1{\header\trowd\cellx500 h\cell\row}{\*\nesttableprops x\cell}a})", "a",
         [](const QTextDocument &d) { EXPECT_TRUE(tables(d).empty()); }},

        // Limits: the rest of a document too long for the text engine is left out.
        {"too_many_paragraphs",
         R"({\rtf1 a\par b\par c\par d\par e})",
         "a\nb\nc",
         {},
         ReadError::TooLong,
         Limits{.paragraphs = 3}},
        {"too_many_table_cells",
         R"({\rtf1 a\par\trowd\cellx500\cellx900 b\cell c\cell\row\intbl d\cell e\cell\row f})",
         "a\nb\tc",
         {},
         ReadError::TooLong,
         Limits{.paragraphs = 4}},
        {"too_many_formats", R"({\rtf1 a{\b b}{\i c}{\ul d}e})", "ab", {}, ReadError::TooLong, Limits{.formats = 2}},
        // Each limit at its bound and one past it.
        {"paragraphs_at_the_limit",
         R"({\rtf1 a\par b\par c})",
         "a\nb\nc",
         {},
         ReadError::None,
         Limits{.paragraphs = 3}},
        {"one_paragraph_past_the_limit",
         R"({\rtf1 a\par b\par c\par d})",
         "a\nb\nc",
         {},
         ReadError::TooLong,
         Limits{.paragraphs = 3}},
        {"table_cells_at_the_limit",
         R"({\rtf1 a\par\trowd\cellx500\cellx900 b\cell c\cell\row})",
         "a\nb\tc",
         {},
         ReadError::None,
         Limits{.paragraphs = 3}},
        {"one_table_cell_past_the_limit",
         R"({\rtf1 a\par\trowd\cellx500\cellx900\cellx1300 b\cell c\cell d\cell\row})",
         "a",
         {},
         ReadError::TooLong,
         Limits{.paragraphs = 3}},
        {"formats_at_the_limit", R"({\rtf1 a{\b b}a})", "aba", {}, ReadError::None, Limits{.formats = 2}},
        {"one_format_past_the_limit", R"({\rtf1 a{\b b}{\i c}})", "ab", {}, ReadError::TooLong, Limits{.formats = 2}},
        {"tab_stops_at_the_limit", "{\\rtf1" + tabStops(64) + " a}", "a",
         [](const QTextDocument &d) { EXPECT_EQ(blockAt(d, "a").tabPositions().size(), 64); }},
        {"one_tab_stop_past_the_limit", "{\\rtf1" + tabStops(65) + " a}", "a",
         [](const QTextDocument &d) { EXPECT_EQ(blockAt(d, "a").tabPositions().size(), 64); }},
        // A document has at most 32768 fonts and 32768 colours.
        {"fonts_at_the_limit", "{\\rtf1" + fontTable(32768) + "\\f32767 a}", "a",
         [](const QTextDocument &d) {
             // fontTable(32768) fills \f0 to \f32767, so the last index still selects its family.
             EXPECT_EQ(formatAt(d, "a").fontFamilies().toStringList(), QStringList{"F32767"});
         }},
        {"one_font_past_the_limit", "{\\rtf1" + fontTable(32769) + "\\f32768 a}", "a",
         [](const QTextDocument &d) {
             // One entry past the bound, \f32768 must not select the family named after it.
             EXPECT_NE(formatAt(d, "a").fontFamilies().toStringList(), QStringList{"F32768"});
         }},
        {"colours_at_the_limit", "{\\rtf1" + colorTable(32768) + "\\cf32767 a}", "a",
         [](const QTextDocument &d) { EXPECT_EQ(formatAt(d, "a").foreground().color(), QColor(255, 0, 0)); }},
        {"one_colour_past_the_limit", "{\\rtf1" + colorTable(32769) + "\\cf32768 a}", "a",
         [](const QTextDocument &d) { EXPECT_FALSE(formatAt(d, "a").hasProperty(QTextFormat::ForegroundBrush)); }},
        // A field's instruction is kept to 4096 characters: "HYPERLINK " and an address.
        {"field_instruction_at_the_limit", fieldLink(4096), "site",
         [](const QTextDocument &d) { EXPECT_EQ(formatAt(d, "site").anchorHref(), linkAddress(4096)); }},
        {"one_field_instruction_character_past_the_limit", fieldLink(4097), "site",
         [](const QTextDocument &d) { EXPECT_EQ(formatAt(d, "site").anchorHref(), linkAddress(4096)); }},
        {"groups_at_the_depth_limit", "{\\rtf1 " + QByteArray(127, '{') + "x" + QByteArray(127, '}') + "y}", "xy"},
        {"one_group_past_the_depth_limit",
         "{\\rtf1 " + QByteArray(128, '{') + "x" + QByteArray(128, '}') + "y}",
         "y",
         {},
         ReadError::TooDeep},
        {"blank_after_end", QByteArray("{\\rtf1 a}\r\n\0\0", 13), "a"},
        {"bom_and_blank_before_start", "\xEF\xBB\xBF \r\n{\\rtf1 a}", "a"},
    };
}

// The fixture holds no state; each test reads its Case through GetParam.
class RtfCase : public testing::TestWithParam<Case>
{};

TEST_P(RtfCase, ReadsTextAndFormats)
{
    const Case &c = GetParam();
    QTextDocument doc;
    const ReadResult result = read(c.rtf, doc, c.limits);
    // ASSERT rather than EXPECT: when ok is false the error tests expect an empty document, so the
    // remaining checks would only add noise.
    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    EXPECT_EQ(plainText(doc), QString::fromUtf8(c.text));
    EXPECT_EQ(result.code, c.damage) << qPrintable(result.error);
    // damaged must agree with the expected code: true exactly when some damage is expected.
    EXPECT_EQ(result.damaged, c.damage != ReadError::None);
    // For a damaged read the message is set and the position lies within the input, from 0 to its
    // size.
    if (result.damaged) {
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_GE(result.position, 0);
        EXPECT_LE(result.position, c.rtf.size());
    }
    if (c.check)
        c.check(doc);
}

// Each instance is named after its row, so a failure shows as
// Fixtures/RtfCase.ReadsTextAndFormats/<name>; the names must be unique and valid gtest names.
INSTANTIATE_TEST_SUITE_P(Fixtures, RtfCase, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case> &row) { return std::string(row.param.name); });

// An input the reader must refuse, the code it must report and the byte offset where it refused.
struct ErrorCase
{
    const char *name;
    QByteArray bytes;
    ReadError code;
    qsizetype position;
};

void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }

class RtfError : public testing::TestWithParam<ErrorCase>
{};

TEST_P(RtfError, IsReportedAndLeavesDocumentEmpty)
{
    const ErrorCase &c = GetParam();
    QTextDocument doc;
    // The document starts filled so the test can show that a refused read empties it.
    doc.setPlainText("previous document");
    const ReadResult result = read(c.bytes, doc);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.position, c.position);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(doc.isEmpty());
}

// Positions count the leading bytes skipped: the html row fails at 1 after its newline and the
// group row at 2 after two spaces; blank-only input is Empty rather than NotRtf.
INSTANTIATE_TEST_SUITE_P(Errors, RtfError,
                         testing::Values(ErrorCase{"empty", "", ReadError::Empty, 0},
                                         ErrorCase{"only_blank", " \r\n\t", ReadError::Empty, 0},
                                         ErrorCase{"plain_text", "Hello", ReadError::NotRtf, 0},
                                         ErrorCase{"html", "\n<html>{\\rtf1}</html>", ReadError::NotRtf, 1},
                                         ErrorCase{"cut_header", "{\\rt", ReadError::NotRtf, 0},
                                         ErrorCase{"group_without_rtf", "  {\\ansi hello}", ReadError::NotRtf, 2}),
                         [](const testing::TestParamInfo<ErrorCase> &row) { return std::string(row.param.name); });

TEST(RtfTable, CellsPastTheColumnCapShareTheLastColumnAndLongTablesGoOn)
{
    QTextDocument doc;
    // One row with 3000 \cellx edges and 3000 cells, far past maxTableColumns.
    ReadResult r = read("{\\rtf1\\trowd" + QByteArray("\\cellx100").repeated(3000)
                            + QByteArray("x\\cell ").repeated(3000) + "\\row}",
                        doc);
    EXPECT_FALSE(r.damaged) << qPrintable(r.error);
    std::vector<QTextTable *> all = tables(doc);
    ASSERT_EQ(all.size(), 1u);
    // The table stops at maxTableColumns columns and the same number of width constraints.
    EXPECT_EQ(all[0]->columns(), maxTableColumns);
    EXPECT_EQ(all[0]->format().columnWidthConstraints().size(), maxTableColumns);
    EXPECT_EQ(plainText(doc).count(u'x'), 3000);
    // Cells past the cap go into the last column, joined by tabs: the last maxTableColumns - 1
    // columns take one x each, so the last one holds 3000 - maxTableColumns + 1 x's, that is 3000
    // - maxTableColumns copies of "x\t" and a final x.
    EXPECT_EQ(cells(*all[0])[0].back(), QString("x\t").repeated(3000 - maxTableColumns) + "x");

    // 2500 one-cell rows, each with its own \trowd, read into the same document, which replaces
    // the first table.
    r = read("{\\rtf1" + QByteArray("\\trowd\\cellx100\\intbl r\\cell\\row").repeated(2500) + "}", doc);
    EXPECT_FALSE(r.damaged) << qPrintable(r.error);
    QStringList lines; // a new table every 1000 rows, after the paragraph that ends the one before
    for (int i = 0; i < 2500; ++i) {
        // Rows 1000 and 2000 start new tables, each after an empty line, so 2500 rows give three
        // tables.
        if (i > 0 && i % 1000 == 0)
            lines.append("");
        lines.append("r");
    }
    EXPECT_EQ(plainText(doc), lines.join(u'\n'));
    EXPECT_EQ(tables(doc).size(), 3u);
}

TEST(RtfDamageNote, StandsAboveADocumentThatBeginsWithATable)
{
    QTextDocument doc;
    // The input begins with a table and is never closed, so the read is damaged.
    const ReadResult r = read(R"({\rtf1\trowd\cellx900\cellx1800 a\cell b\cell\row after)", doc);
    ASSERT_TRUE(r.damaged);
    // The note must land above the table as its own paragraph: the text starts with the message,
    // and the table still holds only a and b.
    addDamageNote(doc, r.error);
    EXPECT_EQ(plainText(doc), r.error + "\na\tb\nafter");
    ASSERT_EQ(tables(doc).size(), 1u);
    EXPECT_EQ(cells(*tables(doc).front()), (std::vector<QStringList>{{"a", "b"}}));
}

TEST(RtfFile, MissingFolderAndForeignFilesAreReportedByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument doc;

    const QString missing = dir.filePath("licence.rtf");
    // The message for a missing file must name its full path.
    ReadResult r = readFile(missing, doc);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, ReadError::FileMissing);
    EXPECT_TRUE(r.error.contains(missing)) << qPrintable(r.error);

    // A folder is refused with its own code instead of being read.
    r = readFile(dir.path(), doc);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, ReadError::Folder);

    QFile text(dir.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just text");
    text.close();
    // A readable file that does not begin as RTF is NotRtf, and the message names it.
    r = readFile(text.fileName(), doc);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, ReadError::NotRtf);
    EXPECT_TRUE(r.error.contains("notes.txt")) << qPrintable(r.error);

    QFile huge(dir.filePath("huge.rtf"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("{\\rtf1 ");
    ASSERT_TRUE(huge.resize(maxFileSize + 1)); // sparse: nothing is written
    huge.close();
    // The sparse file reports maxFileSize + 1 bytes, one past the bound, and is refused as
    // FileTooLarge.
    r = readFile(huge.fileName(), doc);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, ReadError::FileTooLarge);
    EXPECT_TRUE(r.error.contains("huge.rtf")) << qPrintable(r.error);

    QFile cut(dir.filePath("cut.rtf"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("{\\rtf1 half a docu");
    cut.close();
    // A file cut inside the document is read with CutShort damage at the file's size, keeping the
    // text read so far.
    r = readFile(cut.fileName(), doc);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.damaged);
    EXPECT_EQ(r.code, ReadError::CutShort);
    EXPECT_EQ(r.position, cut.size());
    EXPECT_TRUE(r.error.contains("cut.rtf")) << qPrintable(r.error);
    EXPECT_EQ(plainText(doc), "half a docu");
}

namespace {

// Writes a document of exactly `size` bytes: "fits", then binary data to fill the rest. The
// file is sparse, so the test writes a few bytes whatever its size.
void writeDocumentOfSize(const QString &path, qint64 size)
{
    // The \bin count stands in the head, so the head's length depends on the count it states: the
    // first pass builds it with size as the count, and the second rebuilds it with the count the
    // first pass worked out. The 2 in each step is the closing "}}".
    QByteArray head;
    qint64 fill = size;
    for (int pass = 0; pass < 2; ++pass) {
        head = "{\\rtf1 fits{\\*\\pad\\bin" + QByteArray::number(fill) + " ";
        fill = size - head.size() - 2;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(head), head.size());
    // Resizing adds zero bytes without writing them; they are the binary data of the \pad group,
    // and the last two bytes close that group and the document.
    ASSERT_TRUE(file.resize(size - 2));
    ASSERT_TRUE(file.seek(size - 2));
    ASSERT_EQ(file.write("}}"), 2);
    file.close();
    ASSERT_EQ(QFileInfo(path).size(), size);
}

} // namespace

TEST(RtfFile, TakesAFileOfTheLargestSizeAndRefusesOneByteMore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("guide.rtf");
    const struct
    {
        qint64 size;
        bool ok;
        const char *error;
    } cases[] = {
        {maxFileSize, true, ""},
        {maxFileSize + 1, false, "The file \"%1\" is too large to be a document (65 MB; at most 64 MB)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        writeDocumentOfSize(path, c.size);
        QTextDocument doc;
        const ReadResult r = readFile(path, doc);
        EXPECT_EQ(r.ok, c.ok) << qPrintable(r.error);
        EXPECT_FALSE(r.damaged) << qPrintable(r.error);
        EXPECT_EQ(r.code, c.ok ? ReadError::None : ReadError::FileTooLarge);
        // For the accepted size arg on an empty string still gives an empty string, so the error
        // must be empty.
        EXPECT_EQ(r.error, QString::fromUtf8(c.error).arg(path));
        EXPECT_EQ(plainText(doc), c.ok ? "fits" : "");
        if (!c.ok) {
            EXPECT_EQ(faultMessage(path, r, numora::engine::English),
                      QString("The file \"%1\" is too large to be a document (at most 64 MB).")
                          .arg(QDir::toNativeSeparators(path)));
        }
    }
}

#ifndef _WIN32
// A file that tells no size (a device, a pipe) is read to one byte past the largest size and
// refused there.
TEST(RtfFile, AFileWithoutASizeIsReadNoFurtherThanTheLargestSize)
{
    QTextDocument doc;
    // The length is unknown, so unlike the sparse-file case the message gives no sizes.
    const ReadResult r = readFile("/dev/zero", doc);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, ReadError::FileTooLarge);
    EXPECT_EQ(r.error, "The file \"/dev/zero\" is too large to be a document.");
    EXPECT_TRUE(doc.isEmpty());
}
#endif

TEST(RtfRead, ReplacesThePreviousDocumentAndItsPictures)
{
    QTextDocument doc;
    const QByteArray png = encodedImage("png", QSize(4, 2));
    // The PNG is kept as a document resource under the name rtfimage:1.
    ASSERT_TRUE(read("{\\rtf1 first{\\pict\\pngblip " + png.toHex() + "}}", doc).ok);
    ASSERT_FALSE(doc.resource(QTextDocument::ImageResource, QUrl("rtfimage:1")).isNull());
    // A second read into the same document must drop the old picture resource as well as the old
    // text.
    ASSERT_TRUE(read("{\\rtf1 second}", doc).ok);
    EXPECT_EQ(plainText(doc), "second");
    EXPECT_TRUE(doc.resource(QTextDocument::ImageResource, QUrl("rtfimage:1")).isNull());
}

TEST(RtfCodePages, OwnTablesAgreeWithTheRegisteredCodecsWhereQtHasThem)
{
    // Qt may offer these code pages through ICU; where it does, the reader's own tables must agree.
    // (ICU's IBM437 and IBM850 differ from Windows' own at a few bytes, so they are not compared.)
    const std::pair<int, const char *> pages[] = {
        {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"}, {10000, "macintosh"}};
    // All 128 high bytes, 0x80 to 0xFF, where these single-byte pages differ from ASCII.
    QByteArray high;
    for (int b = 0x80; b < 0x100; ++b)
        high.append(char(b));
    int compared = 0;
    for (const auto &[page, name] : pages) {
        QStringDecoder codec(name);
        // Codecs missing from this Qt build are skipped; when none is present the test is skipped
        // rather than passing with nothing compared.
        if (!codec.isValid())
            continue;
        ++compared;
        const QString expected = codec(high);
        const QString ours = decode(high, page);
        // Equal sizes mean both decoders give one character per byte, so the comparison below can
        // go index by index.
        ASSERT_EQ(ours.size(), expected.size()) << page;
        for (qsizetype i = 0; i < ours.size(); ++i) {
            if (ours.at(i) == QChar(0xFFFD))
                continue; // bytes the page leaves undefined
            EXPECT_EQ(ours.at(i), expected.at(i)) << page << " byte " << std::hex << int(0x80 + i);
        }
    }
    if (compared == 0)
        GTEST_SKIP() << "this Qt offers none of these codecs";
}

TEST(RtfCodePages, DoubleByteCodePagesWhereQtOffersThem)
{
    // Code page 932 is only checked when isKnownCodePage reports it, as it depends on the codecs
    // this Qt offers.
    if (!isKnownCodePage(932))
        GTEST_SKIP() << "this Qt offers no Shift-JIS codec";
    QTextDocument doc;
    // \fcharset128 on the font selects a double-byte page, where two \'xx escapes make one
    // character: four escapes give two characters.
    ASSERT_TRUE(read(R"({\rtf1{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'82\'a0\'83N})", doc).ok);
    EXPECT_EQ(plainText(doc), QString::fromUtf8("\xE3\x81\x82\xE3\x82\xAF"));
}

// Pictures

struct PictureDoc
{
    QTextDocument doc;
    ReadResult result;
    // One entry per object replacement character with an image format, so a fragment holding
    // several pictures counts each of them.
    std::vector<QTextImageFormat> images;
};

void readPictures(const QByteArray &rtf, PictureDoc &out)
{
    out.result = read(rtf, out.doc);
    // Images are found by walking every block's fragments; neighbouring characters of one format
    // may share a fragment, hence the loop over its length.
    for (QTextBlock b = out.doc.begin(); b != out.doc.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    out.images.push_back(it.fragment().charFormat().toImageFormat());
}

QImage resourceImage(const QTextDocument &doc, const QTextImageFormat &f)
{
    // The format's name is the resource URL under which read stored the decoded image.
    return doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
}

TEST(RtfPicture, PngAndJpegAreShownAtTheirGoalSizeTimesScale)
{
    const QByteArray png = encodedImage("png", QSize(4, 2), Qt::red);
    const QByteArray jpeg = encodedImage("jpeg", QSize(8, 8), Qt::blue);
    // shown is the image format's size in the document and stored the decoded resource's pixel
    // size. Goals are twips, so picwgoal300 gives 20; scales are percents applied to the goal, or
    // to picw and pich when no goal is given, so 4x2 at 200 and 300 gives 8x6. With neither the
    // image keeps its natural 4x2, and a huge goal is capped at 4000.
    struct Row
    {
        const char *name;
        QByteArray pict;
        QSize shown;
        QSize stored;
    } rows[] = {
        {"goal", "\\pngblip\\picw4\\pich2\\picwgoal300\\pichgoal150 " + png.toHex(), {20, 10}, {4, 2}},
        {"goal_and_scale",
         "\\pngblip\\picwgoal300\\pichgoal150\\picscalex50\\picscaley200 " + png.toHex(),
         {10, 20},
         {4, 2}},
        {"pixels_and_scale", "\\pngblip\\picw4\\pich2\\picscalex200\\picscaley300 " + png.toHex(), {8, 6}, {4, 2}},
        {"natural_size", "\\pngblip " + png.toHex(), {4, 2}, {4, 2}},
        {"hex_broken_by_lines", "\\pngblip " + png.toHex().insert(10, "\r\n ").insert(40, "\n"), {4, 2}, {4, 2}},
        {"bin", "\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png, {4, 2}, {4, 2}},
        {"jpeg", "\\jpegblip\\picwgoal120\\pichgoal120 " + jpeg.toHex(), {8, 8}, {8, 8}},
        {"huge_goal_capped", "\\pngblip\\picwgoal999999999\\pichgoal30 " + png.toHex(), {4000, 2}, {4, 2}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PictureDoc d;
        // Text around the group checks the picture sits between a and b as one object replacement
        // character.
        readPictures("{\\rtf1 a{\\pict" + row.pict + "}b}", d);
        ASSERT_TRUE(d.result.ok);
        EXPECT_FALSE(d.result.damaged) << qPrintable(d.result.error);
        EXPECT_EQ(plainText(d.doc), QString("a") + QChar::ObjectReplacementCharacter + "b");
        ASSERT_EQ(d.images.size(), 1u);
        EXPECT_EQ(QSize(int(d.images[0].width()), int(d.images[0].height())), row.shown);
        const QImage image = resourceImage(d.doc, d.images[0]);
        EXPECT_EQ(image.size(), row.stored);
    }
}

TEST(RtfPicture, ShapePictureShownAndItsFallbackSkipped)
{
    const QByteArray png = encodedImage("png", QSize(3, 3), Qt::green);
    PictureDoc d;
    // The \shppict picture is shown and the metafile under \nonshppict skipped; the \picprop and
    // \blipuid groups inside the picture leave its data intact, as the decoded pixel stays green.
    readPictures("{\\rtf1{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv x}}}{\\*\\blipuid 0123abc}\\pngblip "
                     + png.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8\\picwgoal45\\pichgoal45 0102}}}",
                 d);
    ASSERT_EQ(d.images.size(), 1u);
    EXPECT_EQ(resourceImage(d.doc, d.images[0]).pixelColor(1, 1), QColor(Qt::green));
}

TEST(RtfPicture, OtherKindsAndUndecodablePicturesAreEmptyFramesOfTheirSize)
{
    const QByteArray png = encodedImage("png", QSize(20, 20));
    // Pictures that cannot be shown still take their size: a metafile goal of 1500x750 twips gives
    // 100x50, and emfblip's picw2540 and pich1270, in hundredths of a millimetre, give 96x48. A
    // PNG cut short or garbled is BadPicture damage, while one with a single extra hex digit is
    // read without damage.
    struct Row
    {
        const char *name;
        QByteArray rtf;
        QSize shown;
        ReadError damage;
    } rows[] = {
        {"wmf_goal",
         "{\\rtf1{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1500\\pichgoal750 0102}}",
         {100, 50},
         ReadError::None},
        {"emf_himetric", "{\\rtf1{\\pict\\emfblip\\picw2540\\pich1270 0102}}", {96, 48}, ReadError::None},
        {"png_cut_short",
         "{\\rtf1{\\pict\\pngblip\\picwgoal300\\pichgoal300 " + png.toHex().left(60) + "}}",
         {20, 20},
         ReadError::BadPicture},
        {"png_odd_hex_digit",
         "{\\rtf1{\\pict\\pngblip\\picwgoal300\\pichgoal300 " + png.toHex() + "a}}",
         {20, 20},
         ReadError::None},
        {"png_garbage",
         "{\\rtf1{\\pict\\pngblip\\picwgoal150\\pichgoal150 00112233zz}}",
         {10, 10},
         ReadError::BadPicture},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PictureDoc d;
        readPictures(row.rtf, d);
        ASSERT_TRUE(d.result.ok);
        EXPECT_EQ(d.result.code, row.damage) << qPrintable(d.result.error);
        ASSERT_EQ(d.images.size(), 1u);
        EXPECT_EQ(QSize(int(d.images[0].width()), int(d.images[0].height())), row.shown);
        // Each picture still has a resource to show, so the document names no missing image.
        EXPECT_FALSE(resourceImage(d.doc, d.images[0]).isNull());
    }
}

TEST(RtfPicture, PictureWithoutAnySizeOrDataIsLeftOut)
{
    PictureDoc d;
    // A metafile with neither size nor data has nothing to show and is left out entirely, with no
    // object character between a and b.
    readPictures("{\\rtf1 a{\\pict\\wmetafile8}b}", d);
    EXPECT_TRUE(d.result.ok);
    EXPECT_EQ(plainText(d.doc), "ab");
}

// Files made by real word processors

TEST(RtfWriters, LibreOfficeDocument)
{
    QTextDocument doc;
    // fixture and readFixture load files kept with the tests; this one is read twice, through
    // readFile for its text and formats and as bytes for its picture.
    const ReadResult r = readFile(fixture("libreoffice.rtf"), doc);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_FALSE(r.damaged) << qPrintable(r.error);
    const QString text = plainText(doc);
    EXPECT_EQ(text,
              QString::fromUtf8("Numora Guide\n"
                                "This is bold and italic and red text.\n"
                                "An accented word: caf\xC3\xA9, na\xC3\xAFve, \xC3\x86r\xC3\xB8, \xC5\x81\xC3\xB3"
                                "d\xC5\xBA.\n"
                                "Cell A1\tCell B1\nCell A2\tCell B2\n"
                                "Picture: \xEF\xBF\xBC\n"
                                "\xE2\x80\xA2\tFirst item\n\xE2\x80\xA2\tSecond item\n"
                                "End."));
    EXPECT_EQ(formatAt(doc, "Numora Guide").fontPointSize(), 24);
    EXPECT_EQ(formatAt(doc, "Numora Guide").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(doc, "italic").fontItalic());
    EXPECT_EQ(formatAt(doc, "red text").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(doc, "bold").fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    PictureDoc d;
    readPictures(readFixture("libreoffice.rtf"), d);
    ASSERT_EQ(d.images.size(), 1u);
    // The picture is shown at 24x16 while its resource holds 12x8 pixels, so a display size other
    // than the pixel size is applied.
    EXPECT_EQ(QSize(int(d.images[0].width()), int(d.images[0].height())), QSize(24, 16));
    EXPECT_EQ(resourceImage(d.doc, d.images[0]).size(), QSize(12, 8));
}

TEST(RtfWriters, PandocDocument)
{
    QTextDocument doc;
    const ReadResult r = readFile(fixture("pandoc.rtf"), doc);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_FALSE(r.damaged) << qPrintable(r.error);
    EXPECT_EQ(plainText(doc),
              QString::fromUtf8("Numora Guide\n"
                                "This is bold and italic text, and a link.\n"
                                "An accented word: caf\xC3\xA9, na\xC3\xAFve, \xC5\x81\xC3\xB3"
                                "d\xC5\xBA, "
                                "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 and an emoji \xF0\x9F\x98\x80.\n"
                                "Lottery\tBalls\n6/49\t49\nSuper 7\t47\n\n"
                                "\xE2\x80\xA2\tFirst item\n\xE2\x80\xA2\tSecond item\n"
                                "Second heading\nEnd."));
    EXPECT_EQ(formatAt(doc, "Numora Guide").fontPointSize(), 18);
    EXPECT_EQ(formatAt(doc, "link").anchorHref(), "https://example.org/numora");
    // The list item's hanging indent appears as a first-line indent of -24.
    EXPECT_EQ(blockAt(doc, "First item").textIndent(), -24);
}

// The same small table (a header row, a centred and a right-aligned column, a cell of two lines
// and one of two paragraphs), written by LibreOffice Writer from HTML and by pandoc from Markdown.
TEST(RtfWriters, LibreOfficeTable)
{
    QTextDocument doc;
    const ReadResult r = readFile(fixture("libreoffice-table.rtf"), doc);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_FALSE(r.damaged) << qPrintable(r.error);
    EXPECT_EQ(plainText(doc),
              QString::fromUtf8("Shares of lucky numbers\n"
                                "Slider\tLucky numbers\n0\tnone\n20\tone in five\xE2\x80\xA8on average\n"
                                "90\tnine in ten\na little less\n"
                                "End of the table."));
    // A line break inside a cell stays in one paragraph as a line separator, while a cell of two
    // paragraphs joins them with '\n'.
    QTextTable *t = expectTable(doc,
                                {{"Slider", "Lucky numbers"},
                                 {"0", "none"},
                                 {"20", QString::fromUtf8("one in five\xE2\x80\xA8on average")},
                                 {"90", "nine in ten\na little less"}});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->format().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Widths follow the edges 1554 and 4500, each over 15.
    EXPECT_EQ(columnWidths(*t), (QList<qreal>{1554 / 15.0, (4500 - 1554) / 15.0}));
    const QTextTableCellFormat head = t->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(head.topBorder(), 1);
    EXPECT_EQ(head.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(head.topBorderBrush().color(), QColor(128, 128, 128));
    EXPECT_EQ(head.leftBorder(), 1);
    EXPECT_EQ(head.verticalAlignment(), QTextCharFormat::AlignMiddle);
    // Only the header row has a top border; the last row's cells carry the bottom border.
    EXPECT_EQ(t->cellAt(1, 0).format().toTableCellFormat().topBorder(), 0);
    EXPECT_EQ(t->cellAt(3, 1).format().toTableCellFormat().bottomBorder(), 1);
    EXPECT_EQ(formatAt(doc, "Slider").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(doc, "nine").fontWeight(), QFont::Normal);
    EXPECT_EQ(blockAt(doc, "Slider").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockAt(doc, "20").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockAt(doc, "none").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(blockAt(doc, "a little less").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(RtfWriters, PandocTable)
{
    QTextDocument doc;
    const ReadResult r = readFile(fixture("pandoc-table.rtf"), doc);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_FALSE(r.damaged) << qPrintable(r.error);
    EXPECT_EQ(plainText(doc),
              QString::fromUtf8("Shares of lucky numbers\n"
                                "Slider\tLucky numbers\n0\tnone\n20\tone in five\n90\tnine in ten\n"
                                "The share table\nEnd of the table."));
    QTextTable *t =
        expectTable(doc, {{"Slider", "Lucky numbers"}, {"0", "none"}, {"20", "one in five"}, {"90", "nine in ten"}});
    ASSERT_TRUE(t);
    // This file's table is left-aligned, unlike the centred one above, with equal widths of 4320
    // twips.
    EXPECT_EQ(t->format().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(columnWidths(*t), (QList<qreal>{4320 / 15.0, 4320 / 15.0}));
    const QTextTableCellFormat head = t->cellAt(0, 1).format().toTableCellFormat();
    EXPECT_EQ(head.bottomBorder(), 1);
    EXPECT_EQ(head.topBorder(), 0);
    EXPECT_EQ(head.leftPadding(), 8);
    EXPECT_EQ(t->cellAt(1, 1).format().toTableCellFormat().bottomBorder(), 0);
    EXPECT_EQ(blockAt(doc, "Slider").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockAt(doc, "none").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Emphasis inside a cell keeps its italic once the cell is built.
    EXPECT_TRUE(formatAt(doc, "nine").fontItalic());
}

// Hand-written in the shape Word, WordPad and TextEdit give their files.
TEST(RtfWriters, WordWordPadAndTextEditShapes)
{
    struct Row
    {
        const char *name;
        QByteArray rtf;
        const char *text;
    } rows[] = {
        {"word",
         R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff31507\deff0\stshfdbch31505\deflang1033{\fonttbl)"
         R"({\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;})"
         R"({\f3\fbidi \froman\fcharset2\fprq2{\*\panose 05050102010706020507}Symbol;}}{\colortbl;\red0\green0\blue0;})"
         R"({\*\defchp \fs22\lang1033 }{\stylesheet{\ql \li0\ri0 \snext0 Normal;}{\*\cs10 \additive Default Paragraph Font;}})"
         R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}{\levelnumbers;}\f3}{\listname ;}\listid1}})"
         R"({\*\listoverridetable{\listoverride\listid1\ls1}}{\*\rsidtbl \rsid123}{\mmathPr\mmathFont34}{\info{\title Guide})"
         R"({\author Someone}{\creatim\yr2024}}{\*\xmlnstbl {\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}})"
         "\\paperw12240\\paperh15840{\\*\\ftnsep \\chftnsep }\\pard\\plain \\ltrpar\\qc \\li0\\ri0\\rtlch\\fcs1 \\af0 "
         "\\ltrch\\fcs0 \\fs22\\insrsid123 {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\b\\insrsid123 Heading}{\\rtlch\\fcs1 "
         "\\af0 "
         "\\ltrch\\fcs0 \\insrsid123 \\par }{\\listtext\\pard\\plain\\ltrpar \\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 "
         "\\f3\\insrsid123 "
         "\\loch\\af3\\dbch\\af0\\hich\\f3 \\'b7\\tab}\\ls1 Item \\'93quoted\\'94 caf\\'e9\\par "
         R"({\*\themedata 504b0304}{\*\colorschememapping 3c3f}{\*\latentstyles\lsdstimax376{\lsdlockedexcept \lsdpriority0 Normal;}})"
         R"({\*\datastore 0105000002000000}})",
         "Heading\n\xE2\x80\xA2\tItem \xE2\x80\x9Cquoted\xE2\x80\x9D caf\xC3\xA9"},
        {"wordpad",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
         "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 "
         "Hello \\b bold\\b0  na\\'efve\\par\r\n}\r\n",
         "Hello bold na\xC3\xAFve"},
        {"textedit",
         "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2709\n\\cocoatextscaling0\\cocoaplatform0{"
         "\\fonttbl\\f0\\fswiss\\fcharset0 "
         "Helvetica;}\n{\\colortbl;\\red255\\green255\\blue255;}\n{\\*\\expandedcolortbl;;}\n\\paperw11900\\paperh16840"
         "\\margl1440\\margr1440\\vieww11520\\viewh8400\\viewkind0\n\\pard\\tx566\\tx1133\\pardirnatural\\partightenfac"
         "tor0\n"
         "\n\\f0\\fs24 \\cf0 First line caf\\'e9\\\nSecond \\uc0\\u8364  line}",
         "First line caf\xC3\xA9\nSecond \xE2\x82\xAC line"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument doc;
        const ReadResult r = read(row.rtf, doc);
        ASSERT_TRUE(r.ok);
        EXPECT_FALSE(r.damaged) << qPrintable(r.error);
        EXPECT_EQ(plainText(doc), QString::fromUtf8(row.text));
    }
}

} // namespace
