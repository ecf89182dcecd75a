#include "rtfdispatch.h"

#include "codepage.h"
#include "rtffields.h"

#include <algorithm>
#include <utility>

namespace numora::rtf {

namespace {

// Characters kept per field instruction; emitText() cuts off anything beyond this.
constexpr int maxFieldInstruction = 4096;
// Tab stops kept per paragraph; further \tx words are ignored.
constexpr int maxTabStops = 64;

} // namespace

Dispatcher::Dispatcher(std::string_view data, std::size_t start, DocumentBuilder &builder, Progress &progress)
    : m_data(data),
      m_tokenizer(data, start),
      m_builder(builder),
      m_progress(progress)
{
    // Set before the first token, so damage reported before any token is read points at the start
    // offset.
    m_progress.pos = qsizetype(start);
}

void Dispatcher::run()
{
    // openGroup() never lets the stack hold more than maxGroupDepth entries, so this reserve means
    // the vector never reallocates.
    m_stack.reserve(maxGroupDepth + 1);
    while (!m_progress.done) {
        const Token t = m_tokenizer.next();
        if (t.kind == Token::End) {
            m_progress.pos = qsizetype(t.end);
            break;
        }
        // While m_overflow is positive, the reader is inside groups it refused to open, and tokens
        // only count braces.
        if (m_overflow > 0)
            overflowToken(t);
        else
            token(t);
    }
    // Each group still open is flushed and finished in turn, so a pending font entry, colour or
    // picture is still stored, and endDocument() runs for the outermost group.
    if (!m_stack.empty()) {
        m_progress.damage(ReadError::CutShort, qsizetype(m_data.size()),
                          QStringLiteral("The document ends before %1 of its groups were closed; it may be cut short.")
                              .arg(m_stack.size()));
        while (!m_stack.empty()) {
            flushBytes();
            finishGroup();
        }
    }
}

void Dispatcher::token(const Token &t)
{
    switch (t.kind) {
    case Token::GroupOpen:
        m_progress.pos = qsizetype(t.end);
        openGroup(t.start);
        break;
    case Token::GroupClose:
        m_progress.pos = qsizetype(t.end);
        closeGroup(t.start);
        break;
    case Token::Word:
        m_progress.pos = qsizetype(t.end);
        word(t);
        break;
    case Token::Binary: // taken with its word
        m_progress.pos = qsizetype(t.end);
        break;
    case Token::Hex:
        m_progress.pos = qsizetype(t.end);
        if (m_skip > 0) {
            --m_skip;
            break;
        }
        if (t.value >= 0)
            byteText(static_cast<unsigned char>(t.value));
        break;
    case Token::Symbol:
        m_progress.pos = qsizetype(t.end);
        // Bytes before the symbol are decoded first, so its text comes after theirs.
        flushBytes();
        if (m_skip > 0) {
            --m_skip;
            break;
        }
        controlSymbol(t.symbol);
        break;
    // textBytes() moves the position byte by byte.
    case Token::Text: textBytes(t); break;
    case Token::End: break;
    }
}

// Inside groups nested too deep only the braces are followed; the tokenizer steps over \bin
// data, so that braces inside it do not count.
void Dispatcher::overflowToken(const Token &t)
{
    m_progress.pos = qsizetype(t.end);
    if (t.kind == Token::GroupOpen)
        ++m_overflow;
    else if (t.kind == Token::GroupClose)
        --m_overflow;
}

void Dispatcher::openGroup(std::size_t at)
{
    m_skip = 0;
    m_star = false;
    // Text before the brace is decoded with the outer group's font.
    flushBytes();
    if (qsizetype(m_stack.size()) >= maxGroupDepth) {
        // The refused brace counts as the first overflow level, and its matching close brings
        // m_overflow back to 0.
        m_overflow = 1;
        m_progress.damage(
            ReadError::TooDeep, qsizetype(at),
            QStringLiteral("Groups are nested deeper than %1 levels at byte %2; the deeper part is left out.")
                .arg(maxGroupDepth)
                .arg(at));
        return;
    }
    if (m_stack.empty()) {
        m_stack.emplace_back();
        return;
    }
    // A new group inherits every property of the group it opens in.
    GroupState copy = m_stack.back();
    m_stack.push_back(std::move(copy));
}

void Dispatcher::closeGroup(std::size_t at)
{
    m_skip = 0;
    m_star = false;
    flushBytes();
    // A closing brace before any group was opened is ignored.
    if (m_stack.empty())
        return;
    if (m_stack.size() > 1) {
        finishGroup();
        return;
    }
    // The document's own group closes. Blank space and stray closing braces may follow it;
    // anything else means a brace closed the document too early, and reading goes on.
    if (at < m_contentAfterClose)
        return;
    const Trailer trailer = trailerAfter(m_data, at + 1);
    // Content follows, so the outer group stays open and reading goes on. The resume point is
    // remembered so the braces up to it are not reported again.
    if (trailer.content < m_data.size()) {
        m_progress.damage(ReadError::StrayBrace, qsizetype(at),
                          QStringLiteral("A closing brace at byte %1 has no opening brace.").arg(at));
        m_contentAfterClose = trailer.content;
        return;
    }
    if (trailer.strayBrace != std::string_view::npos)
        m_progress.damage(ReadError::StrayBrace, qsizetype(trailer.strayBrace),
                          QStringLiteral("A closing brace at byte %1 has no opening brace.").arg(trailer.strayBrace));
    // Only blank space or stray braces remain, so the document is finished and reading stops.
    finishGroup();
    m_progress.done = true;
}

void Dispatcher::finishGroup()
{
    // The depth is taken before popping; pictures and fields record the stack size at which they
    // began.
    const auto depth = qsizetype(m_stack.size());
    const GroupState &closing = m_stack.back();
    // A font entry that its group closes without a ';' is still stored.
    if (closing.dest == Dest::FontTable)
        finishFontEntry();
    // Only pending components add a colour, so a '}' right after the last ';' adds no extra entry.
    if (closing.dest == Dest::ColorTable && m_colorPending)
        finishColor();
    if (m_picture && m_picture->depth == depth)
        finishPicture();
    // Fields opened in this group or in deeper ones end with it.
    while (!m_fields.empty() && m_fields.back().depth >= depth)
        m_fields.pop_back();
    if (depth == 1)
        m_builder.endDocument(closing);
    m_stack.pop_back();
}

void Dispatcher::word(const Token &t)
{
    flushBytes();
    // The next token is the binary data that \bin announced, taken here so its bytes never reach
    // text handling.
    if (t.text == "bin") {
        // The data is taken even when reading stopped just now, as it belongs to the word.
        const Token data = m_tokenizer.next();
        m_progress.pos = qsizetype(data.end);
        binary(data);
        // The whole \bin with its data counts as one fallback character.
        if (m_skip > 0)
            --m_skip;
        return;
    }
    // Any other control word also counts as one skipped fallback character.
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    controlWord(t);
}

void Dispatcher::controlSymbol(char c)
{
    switch (c) {
    case '\\':
    case '{':
    // Escaped braces and backslashes are literal bytes and go through the font's code page like
    // other text.
    case '}': byteText(static_cast<unsigned char>(c)); break;
    // \~ is a no-break space, \- a soft hyphen and \_ a non-breaking hyphen.
    case '~': emitText(QString(QChar(0x00A0))); break;
    case '-': emitText(QString(QChar(0x00AD))); break;
    case '_': emitText(QString(QChar(0x2011))); break;
    case '*': m_star = true; break;
    case '\r':
    // A backslash followed by a line end acts as \par.
    case '\n': paragraph(); break;
    case '\t': emitText(QStringLiteral("\t")); break;
    default: break;
    }
}

void Dispatcher::binary(const Token &t)
{
    if (m_skip == 0 && m_picture && state().dest == Dest::Picture) {
        m_picture->data.append(t.text.data(), qsizetype(t.text.size()));
        // Binary data ends any half-read hex pair, so its lone digit is dropped.
        m_picture->nibble = -1;
    }
}

void Dispatcher::controlWord(const Token &word)
{
    // \* applies only to the word right after it, so the flag is cleared here.
    const bool star = m_star;
    m_star = false;
    const Dest dest = state().dest;
    // Within a skipped destination, every word is ignored; child groups copy Skip and are ignored
    // too.
    if (dest == Dest::Skip)
        return;
    const std::optional<Keyword> found = findKeyword(word.text);
    // An unknown word is treated as a skippable destination. After \* it skips its group; without
    // \* it is ignored below.
    const Keyword entry = found.value_or(Keyword{Kw::SkipDest});
    const Kw kw = entry.kw;
    const WordGroup group = groupOf(kw);
    // \* before a word that is known but not a destination also skips the group.
    if (star && (!found || group != WordGroup::Destination)) {
        state().dest = Dest::Skip;
        return;
    }
    if (!found)
        return;
    if (group == WordGroup::Destination) {
        destination(kw, word.start);
        return;
    }
    if (dest == Dest::UprAnsi)
        return;
    if (dest == Dest::NestTableProps) {
        // Only the end of a row of a table in a cell counts here; its definition is not kept.
        if (kw == Kw::NestRow)
            m_builder.textRow(state());
        return;
    }
    switch (group) {
    case WordGroup::Document: documentWord(kw, word); break;
    case WordGroup::Break: breakWord(entry); break;
    case WordGroup::RowDefinition:
        // Row definitions count only in body text.
        if (dest == Dest::Text)
            m_builder.rowWord(entry, word.param);
        break;
    case WordGroup::Paragraph: paragraphWord(kw, word); break;
    case WordGroup::Character:
        // \f inside the font table starts a new entry; anywhere else it selects the font for the
        // text.
        if (kw == Kw::F && dest == Dest::FontTable)
            fontTableWord(kw, word.param, dest);
        else
            characterWord(kw, word);
        break;
    case WordGroup::FontTable: fontTableWord(kw, word.param, dest); break;
    case WordGroup::ColorTable:
        if (dest == Dest::ColorTable)
            colorTableWord(kw, word.param);
        break;
    case WordGroup::Picture:
        if (dest == Dest::Picture && m_picture)
            pictureWord(kw, word.param);
        break;
    case WordGroup::Destination:
    case WordGroup::Other: break;
    }
}

void Dispatcher::documentWord(Kw kw, const Token &word)
{
    GroupState &s = state();
    const int p = word.param;
    switch (kw) {
    case Kw::Ansi: m_docCodePage = ansiCodePage; break;
    case Kw::Mac: m_docCodePage = macCodePage; break;
    case Kw::Pc: m_docCodePage = pcCodePage; break;
    case Kw::Pca: m_docCodePage = pcaCodePage; break;
    case Kw::AnsiCpg:
        // \ansicpg without a positive parameter keeps the code page set before.
        if (word.hasParam && p > 0)
            m_docCodePage = p;
        break;
    case Kw::Deff: m_builder.formats().defaultFont = p; break;
    case Kw::DefTab:
        if (p > 0)
            m_defaultTab = std::min(p, maxTwips);
        break;
    case Kw::Uc: s.uc = std::max(p, 0); break;
    case Kw::U:
        if (!word.hasParam)
            break;
        emitUnicode(p);
        m_skip = s.uc;
        break;
    default: break;
    }
}

// Paragraph, line, page and cell ends, and the words that stand for a character.
void Dispatcher::breakWord(const Keyword &entry)
{
    switch (entry.kw) {
    case Kw::Par: paragraph(); break;
    case Kw::Sect:
        flushBytes();
        m_builder.sectionBreak(state());
        break;
    case Kw::Line: emitText(QString(QChar::LineSeparator)); break;
    case Kw::Char: emitText(QString(QChar(entry.ch))); break;
    case Kw::Cell: m_builder.cell(state()); break;
    case Kw::Row: m_builder.row(state()); break;
    case Kw::NestCell: m_builder.textCell(state()); break;
    case Kw::NestRow: m_builder.textRow(state()); break;
    default: break;
    }
}

void Dispatcher::paragraphWord(Kw kw, const Token &word)
{
    ParaProps &para = state().para;
    const int p = word.param;
    switch (kw) {
    case Kw::InTable: para.inTable = true; break;
    // \pard also clears \intbl and the tab stops.
    case Kw::Pard: para = ParaProps{}; break;
    case Kw::Ql: para.align = Align::Left; break;
    case Kw::Qc: para.align = Align::Center; break;
    case Kw::Qr: para.align = Align::Right; break;
    case Kw::Qj: para.align = Align::Justify; break;
    case Kw::Li: para.left = p; break;
    case Kw::Ri: para.right = p; break;
    case Kw::Fi: para.first = p; break;
    case Kw::Sb: para.before = p; break;
    case Kw::Sa: para.after = p; break;
    case Kw::Sl: para.lineSpacing = p; break;
    // \slmult with no parameter counts as on; \slmult0 is off.
    case Kw::SlMult: para.lineMultiple = !word.hasParam || p != 0; break;
    // A tab type word sets the type of the next \tx only; each \tx then resets it to a left tab.
    case Kw::Tqr: para.nextTabType = QTextOption::RightTab; break;
    case Kw::Tqc: para.nextTabType = QTextOption::CenterTab; break;
    case Kw::Tqdec: para.nextTabType = QTextOption::DelimiterTab; break;
    case Kw::Tx:
        if (para.tabs.size() < maxTabStops && p > 0) {
            // Positions are clamped to maxTwips, and decimal tabs align on '.'.
            para.tabs.append(QTextOption::Tab(std::min(p, maxTwips), para.nextTabType,
                                              para.nextTabType == QTextOption::DelimiterTab ? QChar('.') : QChar()));
        }
        para.nextTabType = QTextOption::LeftTab;
        break;
    default: break;
    }
}

void Dispatcher::characterWord(Kw kw, const Token &word)
{
    CharProps &chr = state().chr;
    const int p = word.param;
    // A word with no parameter or a nonzero one turns the property on, so \b is on and \b0 is off.
    const bool on = !word.hasParam || p != 0;
    switch (kw) {
    // \plain resets every character property except the link, so text inside a field result stays
    // linked.
    case Kw::Plain: chr = CharProps{.link = chr.link}; break;
    case Kw::B: chr.bold = on; break;
    case Kw::I: chr.italic = on; break;
    case Kw::Ul: chr.underline = on; break;
    case Kw::UlNone: chr.underline = false; break;
    case Kw::Strike: chr.strike = on; break;
    // \fs0 or a negative size falls back to 24 half-points.
    case Kw::Fs: chr.halfPoints = p > 0 ? p : 24; break;
    case Kw::F: chr.font = p; break;
    case Kw::Cf: chr.color = p; break;
    case Kw::Cb: chr.background = p; break;
    case Kw::V: chr.hidden = on; break;
    case Kw::Super: chr.vertical = 1; break;
    case Kw::Sub: chr.vertical = -1; break;
    case Kw::NoSuperSub: chr.vertical = 0; break;
    case Kw::Caps: chr.caps = on; break;
    case Kw::Scaps: chr.smallCaps = on; break;
    default: break;
    }
}

// A font's number, charset and code page count in the font table only; its family (\froman,
// \fswiss ...) in any group, for the entry being read.
void Dispatcher::fontTableWord(Kw kw, int p, Dest dest)
{
    switch (kw) {
    case Kw::F:
        // An entry not ended by ';' ends when the next \f starts.
        finishFontEntry();
        m_fontEntry = FontEntry{.active = true, .number = p};
        break;
    case Kw::FCharset:
        if (dest == Dest::FontTable)
            m_fontEntry.charset = p;
        break;
    case Kw::Cpg:
        if (dest == Dest::FontTable)
            m_fontEntry.codePage = p;
        break;
    case Kw::FNil: m_fontEntry.hint = QFont::AnyStyle; break;
    case Kw::FRoman: m_fontEntry.hint = QFont::Serif; break;
    case Kw::FSwiss: m_fontEntry.hint = QFont::SansSerif; break;
    case Kw::FModern: m_fontEntry.hint = QFont::TypeWriter; break;
    case Kw::FScript: m_fontEntry.hint = QFont::Cursive; break;
    case Kw::FDecor: m_fontEntry.hint = QFont::Decorative; break;
    case Kw::FTech: m_fontEntry.hint = QFont::AnyStyle; break;
    default: break;
    }
}

void Dispatcher::colorTableWord(Kw kw, int p)
{
    (kw == Kw::Red ? m_red : kw == Kw::Green ? m_green : m_blue) = std::clamp(p, 0, 255);
    m_colorPending = true;
}

void Dispatcher::pictureWord(Kw kw, int p)
{
    Picture &pic = *m_picture;
    switch (kw) {
    case Kw::PngBlip: pic.kind = PictKind::Png; break;
    case Kw::JpegBlip: pic.kind = PictKind::Jpeg; break;
    case Kw::MetafileBlip: pic.kind = PictKind::Metafile; break;
    case Kw::BitmapBlip: pic.kind = PictKind::Bitmap; break;
    case Kw::PicW: pic.picw = p; break;
    case Kw::PicH: pic.pich = p; break;
    case Kw::PicWGoal: pic.goalw = p; break;
    case Kw::PicHGoal: pic.goalh = p; break;
    case Kw::PicScaleX: pic.scalex = p; break;
    case Kw::PicScaleY: pic.scaley = p; break;
    default: break;
    }
}

// A destination word: where the text of its group goes from now on. Outside body text, a
// destination is left out with its group.
void Dispatcher::destination(Kw kw, std::size_t start)
{
    GroupState &s = state();
    const Dest dest = s.dest;
    if (kw == Kw::SkipDest) {
        // The group's text and words are dropped until it closes.
        s.dest = Dest::Skip;
        return;
    }
    if (kw == Kw::Ud) {
        if (dest == Dest::UprAnsi)
            s.dest = Dest::Text;
        return;
    }
    // \*\ts-style transparent words inside body text leave the group's text where it is.
    if (kw == Kw::Transparent && dest == Dest::Text)
        return;
    // A field nested in an instruction gets its own record, so its instruction stays apart from
    // the outer one.
    if (dest == Dest::FieldInst && kw == Kw::Field) {
        m_fields.push_back(Field{.depth = qsizetype(m_stack.size())});
        return;
    }
    // Any other destination outside body text is skipped with its group.
    if (dest != Dest::Text) {
        s.dest = Dest::Skip;
        return;
    }
    switch (kw) {
    case Kw::FontTable:
        s.dest = Dest::FontTable;
        m_fontEntry = FontEntry{};
        break;
    case Kw::ColorTable:
        s.dest = Dest::ColorTable;
        // A new colour table replaces any earlier one, and its components start at 0.
        m_builder.formats().clearColors();
        m_colorPending = false;
        m_red = m_green = m_blue = 0;
        break;
    case Kw::Pict:
        s.dest = Dest::Picture;
        // The start offset goes into damage reports, and the depth lets finishGroup() end the
        // picture with its own group.
        m_picture = Picture{.start = qsizetype(start), .depth = qsizetype(m_stack.size())};
        break;
    case Kw::FieldInst: s.dest = Dest::FieldInst; break;
    case Kw::FieldResult:
        // The result's group and its children carry the link of the innermost field, because
        // groups copy their parent's state.
        if (const int link = fieldLink(); link >= 0)
            s.chr.link = link;
        break;
    // The record lives until the group at this depth closes.
    case Kw::Field: m_fields.push_back(Field{.depth = qsizetype(m_stack.size())}); break;
    case Kw::Upr: s.dest = Dest::UprAnsi; break;
    case Kw::NestTableProps: s.dest = Dest::NestTableProps; break;
    default: break;
    }
}

// Every byte of the text is taken, even once reading has stopped on the way.
void Dispatcher::textBytes(const Token &t)
{
    for (std::size_t i = 0; i < t.text.size(); ++i) {
        // The position moves per byte, so reports point just past the byte being handled.
        m_progress.pos = qsizetype(t.start + i + 1);
        if (m_skip > 0) {
            --m_skip;
            continue;
        }
        byteText(static_cast<unsigned char>(t.text[i]));
    }
}

void Dispatcher::paragraph()
{
    flushBytes();
    m_builder.paragraph(state());
}

void Dispatcher::byteText(unsigned char b)
{
    GroupState &s = state();
    switch (s.dest) {
    case Dest::Text:
    case Dest::FieldInst:
        // A tab flushes first, so the bytes before it decode ahead of it.
        if (b == '\t') {
            flushBytes();
            emitText(QStringLiteral("\t"));
        } else if (b >= 0x20) {
            m_bytes.append(char(b));
        }
        break;
    case Dest::FontTable:
        if (!m_fontEntry.active)
            break;
        if (b == ';')
            finishFontEntry();
        else if (m_fontEntry.name.size() < 256)
            m_fontEntry.name.append(char(b));
        break;
    case Dest::ColorTable:
        if (b == ';')
            finishColor();
        break;
    case Dest::Picture:
        if (m_picture) {
            // Hex digits are paired high nibble first, so "4" then "1" gives 0x41. Other bytes,
            // such as line breaks, are ignored, and a pending digit carries over between tokens.
            if (const int v = hexDigitValue(char(b)); v >= 0) {
                if (m_picture->nibble < 0) {
                    m_picture->nibble = v;
                } else {
                    m_picture->data.append(char(m_picture->nibble * 16 + v));
                    m_picture->nibble = -1;
                }
            }
        }
        break;
    case Dest::Skip:
    case Dest::UprAnsi:
    case Dest::NestTableProps: break;
    }
}

void Dispatcher::flushBytes()
{
    // With no open group there is no font to decode with, so the bytes stay gathered.
    if (m_bytes.isEmpty() || m_stack.empty())
        return;
    const QByteArray bytes = std::exchange(m_bytes, {});
    // The code page comes from the current group's font, with the document's code page passed in
    // for fonts that have none of their own.
    const auto [codePage, enc] = m_builder.formats().encoding(state().chr.font, m_docCodePage);
    emitText(decode(bytes, codePage, enc));
}

void Dispatcher::emitText(const QString &text)
{
    if (m_stack.empty())
        return;
    GroupState &s = state();
    // Instruction text is kept for the innermost field, up to maxFieldInstruction characters, and
    // never shown.
    if (s.dest == Dest::FieldInst) {
        if (!m_fields.empty() && m_fields.back().instruction.size() < maxFieldInstruction)
            m_fields.back().instruction += text.left(maxFieldInstruction - m_fields.back().instruction.size());
        return;
    }
    if (!s.showsText())
        return;
    m_builder.text(text, s);
}

void Dispatcher::emitUnicode(int value)
{
    if (value < 0)
        value += 65536;
    if (value < 0 || value > 0x10FFFF)
        value = 0xFFFD;
    const auto v = char32_t(value);
    GroupState &s = state();
    if (s.dest == Dest::FieldInst || (s.dest == Dest::Text && !s.chr.hidden)) {
        if (QChar::isHighSurrogate(v) && s.dest == Dest::Text) {
            m_builder.highSurrogate(char16_t(v), s);
            return;
        }
        if (QChar::isLowSurrogate(v) && s.dest == Dest::Text) {
            m_builder.lowSurrogate(char16_t(v), s);
            return;
        }
        // Anywhere else, a lone surrogate becomes U+FFFD.
        if (QChar::isSurrogate(v))
            emitText(QString(QChar(0xFFFD)));
        else
            emitText(QString::fromUcs4(&v, 1));
    }
}

void Dispatcher::finishFontEntry()
{
    if (!m_fontEntry.active)
        return;
    // The exchange leaves an inactive entry, so the same font is never added twice.
    m_builder.formats().addFont(std::exchange(m_fontEntry, FontEntry{}), m_docCodePage);
}

void Dispatcher::finishColor()
{
    // An entry with no components, such as the empty one before the first ';', is added as no
    // colour. This keeps the entries in step with the \cf numbers.
    m_builder.formats().addColor(m_colorPending ? std::optional<QColor>(QColor(m_red, m_green, m_blue)) : std::nullopt);
    m_red = m_green = m_blue = 0;
    m_colorPending = false;
}

// The link of the innermost field's HYPERLINK instruction, or -1.
int Dispatcher::fieldLink()
{
    if (m_fields.empty())
        return -1;
    Field &field = m_fields.back();
    // -2 means the instruction has not been read yet. The result is cached, so each field's
    // instruction is parsed at most once.
    if (field.link != -2)
        return field.link;
    field.link = -1;
    const QString url = hyperlinkTarget(field.instruction);
    if (url.isEmpty())
        return -1;
    // The link's number in the format tables is what s.chr.link carries.
    field.link = m_builder.formats().addLink(url);
    return field.link;
}

void Dispatcher::finishPicture()
{
    // The picture is moved out and reset before the builder sees it, so a later \pict starts
    // fresh.
    Picture pic = std::move(*m_picture);
    m_picture.reset();
    // The closing group is still on the stack here, because finishGroup() pops after this call; a
    // hidden picture is dropped.
    if (!state().chr.hidden)
        m_builder.picture(pic, state());
}

} // namespace numora::rtf
