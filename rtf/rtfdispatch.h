#pragma once

// The second layer of the RTF reader: follows the groups of the tokens and gives each control
// word and each piece of text to where it belongs: the font, colour and picture tables, field
// instructions, or the document builder.

#include "rtfbuilder.h"
#include "rtfgroup.h"
#include "rtfkeywords.h"
#include "rtfpictures.h"
#include "rtftokenizer.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace numora::rtf {

class Dispatcher
{
public:
    // `start` is the offset of the document's opening brace in data.
    Dispatcher(std::string_view data, std::size_t start, DocumentBuilder &builder, Progress &progress);

    // Reads the document up to its end, and closes the groups left open there.
    void run();
    // The width of a default tab stop, in twips.
    int defaultTab() const { return m_defaultTab; }

private:
    struct Field
    {
        qsizetype depth = 0;
        QString instruction = {};
        int link = -2; // -2: not looked at yet, -1: no link
    };

    GroupState &state()
    {
        Q_ASSERT(!m_stack.empty());
        return m_stack.back();
    }

    void token(const Token &t);
    void overflowToken(const Token &t);
    void openGroup(std::size_t at);
    void closeGroup(std::size_t at);
    void finishGroup();
    void word(const Token &t);
    void controlWord(const Token &t);
    void documentWord(Kw kw, const Token &t);
    void breakWord(const Keyword &entry);
    void paragraphWord(Kw kw, const Token &t);
    void characterWord(Kw kw, const Token &t);
    void fontTableWord(Kw kw, int p, Dest dest);
    void colorTableWord(Kw kw, int p);
    void pictureWord(Kw kw, int p);
    void controlSymbol(char c);
    void destination(Kw kw, std::size_t start);
    void textBytes(const Token &t);
    void byteText(unsigned char b);
    void binary(const Token &t);
    void paragraph();

    void flushBytes();
    void emitText(const QString &text);
    void emitUnicode(int value);

    void finishFontEntry();
    void finishColor();
    void finishPicture();
    int fieldLink();

    std::string_view m_data;
    Tokenizer m_tokenizer;
    DocumentBuilder &m_builder;
    Progress &m_progress;

    std::vector<GroupState> m_stack;
    int m_overflow = 0;
    int m_skip = 0;
    bool m_star = false;
    std::size_t m_contentAfterClose = 0; // where text goes on after a brace that closed the document

    int m_docCodePage = ansiCodePage;
    int m_defaultTab = 720;
    FontEntry m_fontEntry;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorPending = false;
    std::optional<Picture> m_picture;
    std::vector<Field> m_fields;
    QByteArray m_bytes;
};

} // namespace numora::rtf
