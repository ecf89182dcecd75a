/*
 * Splits RTF bytes into tokens one call at a time. next() skips line ends, then returns a group
 * brace or a run of text; after a backslash it passes letters to word(), reads \' with up to two
 * hex digits as a byte, or takes any other single character as a symbol. word() reads the name, an
 * optional signed parameter clamped to int, and one ending space. A \bin word sets m_binaryNext
 * and m_binary, so the following next() returns that many raw bytes without reading them.
 * documentStart and trailerAfter look at the bytes before and after the document's group.
 */
#include "rtftokenizer.h"

#include <algorithm>
#include <climits>

namespace numora::rtf {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// '\0' also counts as blank here, both before the document and after its closing brace.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

// A text run stops at line ends too, so the next call to next() skips them like any other line
// end.
bool endsText(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

} // namespace

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Token Tokenizer::next()
{
    const std::size_t n = m_data.size();
    // Checked before line ends are skipped, so CR and LF inside \bin data are kept. word() has
    // already capped m_binary to the bytes left, so m_pos never passes n; a zero count gives an
    // empty Binary token.
    if (m_binaryNext) {
        m_binaryNext = false;
        const std::size_t start = m_pos;
        m_pos += m_binary;
        return Token{.kind = Token::Binary, .start = start, .end = m_pos, .text = m_data.substr(start, m_binary)};
    }
    while (m_pos < n && (m_data[m_pos] == '\r' || m_data[m_pos] == '\n'))
        ++m_pos;
    if (m_pos >= n)
        return Token{.kind = Token::End, .start = n, .end = n};
    const std::size_t start = m_pos;
    const char c = m_data[m_pos];
    if (c == '{' || c == '}') {
        ++m_pos;
        return Token{.kind = c == '{' ? Token::GroupOpen : Token::GroupClose, .start = start, .end = m_pos};
    }
    if (c != '\\') {
        while (m_pos < n && !endsText(m_data[m_pos]))
            ++m_pos;
        return Token{.kind = Token::Text, .start = start, .end = m_pos, .text = m_data.substr(start, m_pos - start)};
    }
    ++m_pos;
    // The End token starts at the backslash, so the backslash byte stays inside the token's range.
    if (m_pos >= n)
        return Token{.kind = Token::End, .start = start, .end = n}; // a lone backslash at the end
    const char after = m_data[m_pos];
    if (isAsciiLetter(after))
        return word(start);
    if (after == '\'') {
        ++m_pos;
        int value = 0;
        int digits = 0;
        // Stops at a non-hex byte: "\'4g" gives a Hex token with value -1 that ends after '4', and
        // 'g' starts the next text run.
        while (digits < 2 && m_pos < n && hexDigitValue(m_data[m_pos]) >= 0) {
            value = value * 16 + hexDigitValue(m_data[m_pos]);
            ++digits;
            ++m_pos;
        }
        return Token{.kind = Token::Hex, .start = start, .end = m_pos, .value = digits == 2 ? value : -1};
    }
    // Any other byte after the backslash, a line end included, becomes the symbol.
    ++m_pos;
    return Token{.kind = Token::Symbol, .start = start, .end = m_pos, .symbol = after};
}

// A control word whose backslash is at start and whose first letter is at m_pos.
Token Tokenizer::word(std::size_t start)
{
    const std::size_t n = m_data.size();
    const std::size_t begin = m_pos;
    while (m_pos < n && isAsciiLetter(m_data[m_pos]))
        ++m_pos;
    Token token{.kind = Token::Word, .start = start, .text = m_data.substr(begin, m_pos - begin)};
    bool negative = false;
    // A minus sign counts only when a digit follows it, so in "\li-x" the '-' is left to start a
    // text run.
    if (m_pos + 1 < n && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < n && isDigit(m_data[m_pos])) {
        long long value = 0;
        while (m_pos < n && isDigit(m_data[m_pos])) {
            // Once value passes INT_MAX, the remaining digits are consumed but not added, so the
            // long long cannot overflow: "\fs99999999999" gives INT_MAX, and "\fs-99999999999"
            // gives -INT_MAX.
            if (value <= INT_MAX)
                value = value * 10 + (m_data[m_pos] - '0');
            ++m_pos;
        }
        value = std::min<long long>(value, INT_MAX);
        token.hasParam = true;
        token.param = int(negative ? -value : value);
    }
    // One space ends the word and belongs to it; a second space is text.
    if (m_pos < n && m_data[m_pos] == ' ')
        ++m_pos;
    token.end = m_pos;
    if (token.text == "bin") {
        m_binaryNext = true;
        // A \bin with no parameter or one of zero or less still sets m_binaryNext, so the next
        // token is an empty Binary.
        m_binary = token.param > 0 ? std::min<std::size_t>(std::size_t(token.param), n - m_pos) : 0;
    }
    return token;
}

std::size_t documentStart(std::string_view data)
{
    std::size_t i = data.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() && isBlank(data[i]))
        ++i;
    return i;
}

Trailer trailerAfter(std::string_view data, std::size_t from)
{
    // content stays data.size() when only blanks and braces follow; strayBrace keeps only the
    // first '}'. Example: " } }x" read from 0 gives strayBrace 1 and content 4.
    Trailer trailer{.content = data.size(), .strayBrace = std::string_view::npos};
    for (std::size_t i = from; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '}') {
            if (trailer.strayBrace == std::string_view::npos)
                trailer.strayBrace = i;
        } else if (!isBlank(c)) {
            trailer.content = i;
            break;
        }
    }
    return trailer;
}

} // namespace numora::rtf
