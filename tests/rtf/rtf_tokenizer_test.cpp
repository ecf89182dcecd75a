// The tokenizer alone, without Qt: what each kind of byte sequence becomes.
#include "rtf/rtftokenizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

using namespace numora::rtf;

namespace {

// The tokens of data, written one after another: {, }, W:name=param, S:c, H:value, T:text, B:data.
std::string tokens(std::string_view data)
{
    // Each token is written once, in order, and the End token itself is never written, so empty
    // input or input holding only passed-over bytes gives an empty string.
    Tokenizer tokenizer(data);
    std::string out;
    for (Token t = tokenizer.next(); t.kind != Token::End; t = tokenizer.next()) {
        // A single space goes between tokens. A Text token that ends in a space therefore shows
        // two spaces before the next token: "{\\rtf1 Hello {x}}" gives "T:Hello " followed by the
        // separator.
        if (!out.empty())
            out += ' ';
        switch (t.kind) {
        case Token::GroupOpen: out += '{'; break;
        case Token::GroupClose: out += '}'; break;
        case Token::Word:
            out += "W:" + std::string(t.text);
            // The "=param" part is written only when the word carried a parameter. So "\\fi-x"
            // gives a bare "W:fi", and the "-x" that follows becomes text.
            if (t.hasParam)
                out += '=' + std::to_string(t.param);
            break;
        case Token::Symbol: out += "S:" + std::string(1, t.symbol); break;
        case Token::Hex: out += "H:" + std::to_string(t.value); break;
        case Token::Text: out += "T:" + std::string(t.text); break;
        // A Binary token's bytes arrive in text unparsed, so braces and backslashes inside them
        // show as they are.
        case Token::Binary: out += "B:" + std::string(t.text); break;
        case Token::End: break;
        }
    }
    return out;
}

// A row of the table below. name becomes the generated test's suffix, so gtest needs it to hold
// only letters, digits and underscores. data is a string_view, so rows can hold embedded NUL bytes
// when the length is given explicitly.
struct Case
{
    const char *name;
    std::string_view data;
    std::string expected;
};

class RtfTokens : public testing::TestWithParam<Case>
{};

TEST_P(RtfTokens, Split) { EXPECT_EQ(tokens(GetParam().data), GetParam().expected); }

// Two rows show traced limits. An over-long negative parameter clamps to -INT_MAX, not INT_MIN. A
// hex escape missing a digit gives value -1, and its stray byte ("z") comes out as text.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, RtfTokens,
    testing::Values(Case{"groups_and_text", "{\\rtf1 Hello {x}}", "{ W:rtf=1 T:Hello  { T:x } }"},
                    Case{"delimiting_space_is_part_of_the_word", "\\b  x", "W:b T: x"},
                    Case{"negative_parameter", "\\li-360\\fi-x", "W:li=-360 W:fi T:-x"},
                    Case{"parameter_past_int_is_clamped", "\\fs99999999999 \\fs-99999999999",
                         "W:fs=" + std::to_string(INT_MAX) + " W:fs=" + std::to_string(-INT_MAX)},
                    Case{"word_ends_at_a_non_letter", "\\par\\tab;x", "W:par W:tab T:;x"},
                    Case{"hex_byte", "\\'e9\\'4A", "H:233 H:74"},
                    Case{"hex_byte_cut_short", "\\'4z\\'", "H:-1 T:z H:-1"},
                    Case{"symbols", "\\{\\}\\\\\\~\\*\\-", "S:{ S:} S:\\ S:~ S:* S:-"},
                    Case{"escaped_line_end_is_a_symbol", "a\\\r\nb", "T:a S:\r T:b"},
                    Case{"line_ends_are_passed_over", "a\r\nb\n{\r}", "T:a T:b { }"},
                    Case{"binary_data_holds_braces_and_backslashes", "\\bin4 {}\\x}", "W:bin=4 B:{}\\x }"},
                    Case{"binary_without_parameter_is_empty", "\\bin x", "W:bin B: T:x"},
                    Case{"binary_negative_is_empty", "\\bin-5 x", "W:bin=-5 B: T:x"},
                    Case{"binary_longer_than_the_data", "\\bin99 ab", "W:bin=99 B:ab"},
                    Case{"lone_backslash_at_end", "a\\", "T:a"},
                    Case{"nul_and_tab_are_text", std::string_view("a\0\tb", 4), std::string("T:a\0\tb", 6)}),
    [](const testing::TestParamInfo<Case> &row) { return std::string(row.param.name); });

// Byte offsets for "{\\b\r\nx}": the brace covers [0,1) and "\\b" covers [1,3). CR and LF at 3 and
// 4 are skipped, so "x" starts at 5, and after it position() is 6. End starts at the data length,
// 7, and further calls keep returning End.
TEST(RtfTokenizer, TokensGiveTheirPlaceInTheBytes)
{
    Tokenizer tokenizer("{\\b\r\nx}");
    const Token open = tokenizer.next();
    EXPECT_EQ(open.start, 0u);
    EXPECT_EQ(open.end, 1u);
    const Token word = tokenizer.next();
    EXPECT_EQ(word.start, 1u);
    EXPECT_EQ(word.end, 3u);
    const Token text = tokenizer.next();
    EXPECT_EQ(text.start, 5u);
    EXPECT_EQ(tokenizer.position(), 6u);
    EXPECT_EQ(tokenizer.next().kind, Token::GroupClose);
    const Token end = tokenizer.next();
    EXPECT_EQ(end.kind, Token::End);
    EXPECT_EQ(end.start, 7u);
    EXPECT_EQ(tokenizer.next().kind, Token::End);

    Tokenizer cut("a\\");
    EXPECT_EQ(cut.next().kind, Token::Text);
    const Token lone = cut.next();
    EXPECT_EQ(lone.kind, Token::End);
    EXPECT_EQ(lone.start, 1u) << "the end starts at a lone backslash";
    EXPECT_EQ(lone.end, 2u);
}

// The BOM's three bytes plus space, CR, LF and tab put the first brace at 7. Leading NULs are
// skipped the same way, and all-blank input yields its length. For trailerAfter, the offset 9 is
// just past the closing brace of "{\\rtf1 a}". In these cases content is the first byte after it
// that is neither blank nor brace, or the data length if there is none. strayBrace is the first
// extra '}', or npos.
TEST(RtfTokenizer, DocumentStartAndWhatFollowsItsEnd)
{
    EXPECT_EQ(documentStart("\xEF\xBB\xBF \r\n\t{\\rtf1}"), 7u);
    EXPECT_EQ(documentStart(std::string_view("\0\0{", 3)), 2u);
    EXPECT_EQ(documentStart("   "), 3u);

    const Trailer blank = trailerAfter("{\\rtf1 a} \r\n", 9);
    EXPECT_EQ(blank.content, 12u);
    EXPECT_EQ(blank.strayBrace, std::string_view::npos);
    const Trailer braces = trailerAfter("{\\rtf1 a} }}", 9);
    EXPECT_EQ(braces.content, 12u);
    EXPECT_EQ(braces.strayBrace, 10u);
    const Trailer text = trailerAfter("{\\rtf1 a}} more}", 9);
    EXPECT_EQ(text.content, 11u);
    EXPECT_EQ(text.strayBrace, 9u);
}

} // namespace
