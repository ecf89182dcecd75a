/*
 * Keeps the font, colour and link tables of a document and turns the reader's character and
 * paragraph properties into the text engine's formats. Fonts are looked up by their table number,
 * colours by index, and links by the index that addLink returned. A reference that is out of
 * range, zero or "auto" is ignored and never fails. blockFormat converts twips to pixels at 15
 * twips per pixel and measures tab stops from where the first line starts.
 */
#include "rtfformats.h"

#include <algorithm>
#include <climits>

namespace numora::rtf {

namespace {
// These caps keep the tables bounded; once the font cap is reached, a number that is already in
// the table can still be replaced.
constexpr int maxFonts = 32768;
constexpr int maxColors = 32768;
} // namespace

size_t hashOf(const CharProps &c)
{
    // Hashes every member that the defaulted operator== compares, so equal properties give equal
    // hashes.
    return qHashMulti(0, c.font, c.halfPoints, c.color, c.background, c.link, c.vertical, c.bold, c.italic, c.underline,
                      c.strike, c.hidden, c.caps, c.smallCaps);
}

void FormatTables::addFont(const FontEntry &entry, int docCodePage)
{
    if (m_fonts.size() >= maxFonts && !m_fonts.contains(entry.number))
        return;
    Font font;
    font.charset = entry.charset;
    font.codePage = entry.codePage;
    font.hint = entry.hint;
    // A font's own code page wins over one derived from its charset; if neither gives one, the
    // name is decoded in the document's code page.
    int codePage = font.codePage > 0 ? font.codePage : codePageForCharset(font.charset);
    font.name = decode(entry.name, codePage > 0 ? codePage : docCodePage).trimmed();
    // Only charset 2 fonts get an encoding other than CodePage. The name decides which: one
    // beginning with "Symbol", one containing "Wingdings", or any other symbol font.
    if (font.charset == 2) {
        if (font.name.startsWith(QLatin1String("Symbol"), Qt::CaseInsensitive))
            font.encoding = FontEncoding::Symbol;
        else if (font.name.contains(QLatin1String("Wingdings"), Qt::CaseInsensitive))
            font.encoding = FontEncoding::Wingdings;
        else
            font.encoding = FontEncoding::OtherSymbol;
    }
    // A font number that appears again replaces the earlier entry.
    m_fonts.insert(entry.number, font);
}

void FormatTables::addColor(std::optional<QColor> color)
{
    // Colours past the cap are dropped, so an index beyond it falls back in color() and
    // charFormat().
    if (m_colors.size() < maxColors)
        m_colors.append(color);
}

int FormatTables::addLink(const QString &url)
{
    m_links.append(url);
    // The returned index is what CharProps::link holds; charFormat looks it up there.
    return int(m_links.size() - 1);
}

std::pair<int, FontEncoding> FormatTables::encoding(int font, int docCodePage) const
{
    // A negative font number means the default font; an unknown number gives the document's code
    // page with the plain CodePage encoding.
    const auto it = m_fonts.constFind(font >= 0 ? font : defaultFont);
    if (it == m_fonts.constEnd())
        return {docCodePage, FontEncoding::CodePage};
    int codePage = it->codePage > 0 ? it->codePage : codePageForCharset(it->charset);
    return {codePage > 0 ? codePage : docCodePage, it->encoding};
}

QColor FormatTables::color(int index, QColor fallback) const
{
    // Index 0 always gives the fallback, and so does an index out of range or an "auto" entry.
    if (index > 0 && index < m_colors.size() && m_colors.at(index))
        return *m_colors.at(index);
    return fallback;
}

QTextCharFormat FormatTables::charFormat(const CharProps &chr) const
{
    QTextCharFormat f;
    // Half-points are clamped to 2..3276, which is 1 to 1638 points; for example, 24 half-points
    // give 12 points.
    f.setFontPointSize(std::clamp(chr.halfPoints, 2, 3276) / 2.0);
    const auto font = m_fonts.constFind(chr.font >= 0 ? chr.font : defaultFont);
    // A font with no name leaves the family unset, so the engine's default family applies.
    if (font != m_fonts.constEnd() && !font->name.isEmpty()) {
        f.setFontFamilies(QStringList{font->name});
        f.setFontStyleHint(font->hint);
    }
    if (chr.bold)
        f.setFontWeight(QFont::Bold);
    if (chr.italic)
        f.setFontItalic(true);
    if (chr.underline)
        f.setFontUnderline(true);
    if (chr.strike)
        f.setFontStrikeOut(true);
    if (chr.vertical != 0)
        f.setVerticalAlignment(chr.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    // When both caps and smallCaps are set, caps wins.
    if (chr.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (chr.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    if (chr.color > 0 && chr.color < m_colors.size() && m_colors.at(chr.color))
        f.setForeground(*m_colors.at(chr.color));
    if (chr.background > 0 && chr.background < m_colors.size() && m_colors.at(chr.background))
        f.setBackground(*m_colors.at(chr.background));
    if (chr.link >= 0 && chr.link < m_links.size()) {
        f.setAnchor(true);
        f.setAnchorHref(m_links.at(chr.link));
    }
    return f;
}

QTextBlockFormat blockFormat(const ParaProps &para)
{
    // Lengths are clamped to plus or minus maxTwips (60000) before dividing by 15, so no length
    // exceeds 4000 pixels.
    const auto px = [](int twips) { return std::clamp(twips, -maxTwips, maxTwips) / twipsPerPixel; };
    QTextBlockFormat f;
    switch (para.align) {
    case Align::Left: f.setAlignment(Qt::AlignLeft); break;
    case Align::Center: f.setAlignment(Qt::AlignHCenter); break;
    case Align::Right: f.setAlignment(Qt::AlignRight); break;
    case Align::Justify: f.setAlignment(Qt::AlignJustify); break;
    }
    f.setLeftMargin(px(para.left));
    f.setRightMargin(px(para.right));
    f.setTextIndent(px(para.first));
    // Negative space before or after a paragraph is taken as zero.
    f.setTopMargin(std::max(0.0, px(para.before)));
    f.setBottomMargin(std::max(0.0, px(para.after)));
    if (para.lineSpacing != 0) {
        // With lineMultiple the spacing is in 240ths of a line: 360 gives 150% proportional
        // height, kept within 50–500%. Otherwise a positive value is a minimum height and a
        // negative one an exact height of its size. INT_MIN is raised to -INT_MAX before it is
        // negated, so the negation cannot overflow.
        if (para.lineMultiple && para.lineSpacing > 0)
            f.setLineHeight(std::clamp(para.lineSpacing * 100.0 / 240.0, 50.0, 500.0),
                            QTextBlockFormat::ProportionalHeight);
        else if (para.lineSpacing > 0)
            f.setLineHeight(px(para.lineSpacing), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(px(-std::max(para.lineSpacing, -INT_MAX)), QTextBlockFormat::FixedHeight);
    }
    // Tab stops are kept in twips from the margin; the text engine measures them from where the
    // first line starts. A hanging indent is a tab stop of its own.
    const int lineStart = std::clamp(para.left, -maxTwips, maxTwips) + std::clamp(para.first, -maxTwips, maxTwips);
    QList<QTextOption::Tab> tabs;
    // A hanging indent is a negative first-line indent under a positive left indent; the left
    // indent then needs a tab stop of its own.
    bool hanging = para.first < 0 && para.left > 0;
    QList<QTextOption::Tab> stops = para.tabs;
    // The stable sort keeps stops at the same position in their input order.
    std::stable_sort(stops.begin(), stops.end(), [](const auto &a, const auto &b) { return a.position < b.position; });
    for (QTextOption::Tab tab : stops) {
        // The hanging stop is placed in position order, before the first stop at or past the left
        // indent; a stop exactly at the left indent already serves, so nothing is added. For
        // example, with left 720 and first -360, lineStart is 360, the hanging stop lands at
        // (720-360)/15 = 24 px, and a stop at 1440 becomes (1440-360)/15 = 72 px.
        if (hanging && tab.position >= para.left) {
            if (tab.position > para.left)
                tabs.append(QTextOption::Tab((para.left - lineStart) / twipsPerPixel, QTextOption::LeftTab));
            hanging = false;
        }
        // Stops at or before the first line's start are dropped.
        if (tab.position > lineStart) {
            tab.position = (tab.position - lineStart) / twipsPerPixel;
            tabs.append(tab);
        }
    }
    // If no stop reached the left indent, the hanging stop goes last.
    if (hanging)
        tabs.append(QTextOption::Tab((para.left - lineStart) / twipsPerPixel, QTextOption::LeftTab));
    if (!tabs.isEmpty())
        f.setTabPositions(tabs);
    return f;
}

} // namespace numora::rtf
