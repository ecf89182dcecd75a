// libFuzzer entry: splits any bytes into tokens and checks that the tokens cover the bytes in
// order, stay inside them, and hold what their kind says.
#include "rtf/rtftokenizer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using numora::rtf::Token;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const std::string_view data(reinterpret_cast<const char *>(bytes), size);
    numora::rtf::Tokenizer tokenizer(data);
    std::size_t last = 0;
    bool binaryNext = false;
    for (std::size_t count = 0;; ++count) {
        check(count <= 2 * size + 1); // every token but \bin data takes at least one byte
        const Token t = tokenizer.next();
        check(t.start <= t.end && t.end <= size && t.end == tokenizer.position());
        if (binaryNext) {
            check(t.kind == Token::Binary && t.start == last);
            check(t.text.data() == data.data() + t.start && t.text.size() == t.end - t.start);
            binaryNext = false;
            last = t.end;
            continue;
        }
        check(t.kind != Token::Binary);
        // Only line ends lie between two tokens.
        check(t.start >= last);
        for (std::size_t i = last; i < t.start; ++i)
            check(isLineEnd(data[i]));
        if (t.kind == Token::End) {
            check(t.end == size && (t.start == size || (t.start + 1 == size && data[t.start] == '\\')));
            break;
        }
        check(t.end > t.start);
        switch (t.kind) {
        case Token::GroupOpen: check(data[t.start] == '{' && t.end == t.start + 1); break;
        case Token::GroupClose: check(data[t.start] == '}' && t.end == t.start + 1); break;
        case Token::Text:
            check(t.text == data.substr(t.start, t.end - t.start));
            for (const char c : t.text)
                check(c != '{' && c != '}' && c != '\\' && !isLineEnd(c));
            break;
        case Token::Word:
            check(data[t.start] == '\\' && !t.text.empty() && t.text.data() == data.data() + t.start + 1);
            for (const char c : t.text)
                check(numora::rtf::isAsciiLetter(c));
            binaryNext = t.text == "bin";
            break;
        case Token::Symbol:
            check(data[t.start] == '\\' && data[t.start + 1] == t.symbol && t.end == t.start + 2);
            break;
        case Token::Hex:
            check(data[t.start] == '\\' && data[t.start + 1] == '\'' && t.value >= -1 && t.value <= 255);
            break;
        case Token::Binary:
        case Token::End: break;
        }
        last = t.end;
    }
    check(tokenizer.next().kind == Token::End);
    return 0;
}
