#pragma once

// The first layer of the RTF reader: bytes to group marks, control words, control symbols and
// text. It knows no control word's meaning but \bin, whose data it steps over, and needs no Qt.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace numora::rtf {

struct Token
{
    enum Kind : std::uint8_t
    {
        End,        // no bytes are left but a lone backslash, if any
        GroupOpen,  // {
        GroupClose, // }
        Word,       // \name, \name12 or \name-12, with the space that ends it
        Symbol,     // \ and one character that is not a letter (\~ \{ \* ...), \' aside
        Hex,        // \'hh
        Text,       // bytes up to the next brace, backslash or line end
        Binary,     // the data of the \bin word just before it, perhaps none
    };
    Kind kind = End;
    std::size_t start = 0;      // offset of its first byte
    std::size_t end = 0;        // offset just past it
    std::string_view text = {}; // Word: the name; Text and Binary: the bytes
    bool hasParam = false;      // Word
    int param = 0;              // Word, clamped to the range of int
    char symbol = 0;            // Symbol
    int value = -1;             // Hex: the byte, -1 when the two hex digits are not both there
};

// Reads tokens from data one at a time; the data must outlive the tokenizer and its tokens.
// Line ends outside control words are passed over, as RTF gives them no meaning.
class Tokenizer
{
public:
    explicit Tokenizer(std::string_view data, std::size_t start = 0)
        : m_data(data),
          m_pos(start)
    {}

    Token next();
    std::size_t position() const { return m_pos; }

private:
    Token word(std::size_t start);

    std::string_view m_data;
    std::size_t m_pos;
    std::size_t m_binary = 0; // bytes of \bin data that come next
    bool m_binaryNext = false;
};

inline bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The value of a hexadecimal digit, -1 for any other character.
int hexDigitValue(char c);

// Where the document starts: past a UTF-8 byte order mark and blank space.
std::size_t documentStart(std::string_view data);

// What follows the brace that closes the document's own group, read from `from` on.
struct Trailer
{
    std::size_t content;    // where other bytes than blank space and braces begin; data.size() if none
    std::size_t strayBrace; // the first closing brace before that; npos if none
};
Trailer trailerAfter(std::string_view data, std::size_t from);

} // namespace numora::rtf
