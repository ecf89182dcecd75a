/*
 * Turns RTF row definition words into a RowDef and derives Qt table formats from it. applyRowWord
 * gathers each cell in def.next and moves it into def.cells when its \cellx right edge arrives;
 * border words apply to the side chosen last. columnWidth, rowAlignment and cellFormat then read
 * the finished RowDef, and cellFormatKey hashes the fields that cellFormat sets.
 */
#include "rtftables.h"

#include "rtfreader.h"

#include <algorithm>
#include <cmath>

namespace numora::rtf {

namespace {
constexpr int maxBorderTwips = 255;
} // namespace

// Row definition words. They describe the row that follows them (or, as some writers put them,
// the row they end); the definition stays in force until the next \trowd.
void applyRowWord(RowDef &def, const Keyword &entry, int param)
{
    const int p = param;
    switch (entry.kw) {
    case Kw::RowDefaults: def = RowDef{}; break;
    case Kw::CellX:
        // Cells past maxTableColumns (64) are dropped, but next is still reset, so their settings
        // do not carry into a later cell.
        if (def.cells.size() < size_t(maxTableColumns)) {
            def.next.right = std::clamp(p, -maxTwips, maxTwips);
            def.cells.push_back(def.next);
        }
        def.next = CellDef{};
        def.border = -1;
        break;
    case Kw::CellBorderSide:
        // entry.ch is the side index that cellFormat reads: 0 top, 1 left, 2 bottom, 3 right.
        // Style, width and colour words are ignored while border is -1.
        def.border = entry.ch;
        def.next.borders[entry.ch] = CellBorder{};
        break;
    case Kw::OtherBorder: def.border = -1; break;
    case Kw::BorderStyle:
        if (def.border >= 0)
            def.next.borders[def.border].style = QTextFrameFormat::BorderStyle(entry.ch);
        break;
    case Kw::BorderWidth:
        if (def.border >= 0)
            def.next.borders[def.border].width = std::clamp(p, 0, maxBorderTwips);
        break;
    case Kw::BorderColor:
        if (def.border >= 0)
            def.next.borders[def.border].color = p;
        break;
    case Kw::RowAlign: def.align = Align(entry.ch); break;
    case Kw::RowLeft: def.left = std::clamp(p, -maxTwips, maxTwips); break;
    case Kw::RowGap: def.gap = std::clamp(p, 0, maxTwips / 100); break;
    // ch values 1, 2 and 3 become -1, 0 and 1. cellFormat leaves -1 at the default alignment,
    // makes 0 middle and 1 bottom.
    case Kw::CellVertical: def.next.vertical = qint8(int(entry.ch) - 1); break;
    default: break;
    }
}

QTextLength columnWidth(const RowDef &def, size_t column)
{
    // Column 0 starts at the row's left edge and each later column at the previous cell's right
    // edge. Example: left -108 with rights 1440 and 2880 gives widths of 1548 and 1440 twips.
    // column must be below def.cells.size().
    const int left = column == 0 ? def.left : def.cells[column - 1].right;
    const qint64 width = qint64(def.cells[column].right) - left;
    // A zero or negative width, as from edges out of order, gives a default QTextLength, which
    // sets no fixed width.
    return width > 0 ? QTextLength(QTextLength::FixedLength, double(std::min<qint64>(width, maxTwips)) / twipsPerPixel)
                     : QTextLength();
}

Qt::Alignment rowAlignment(const RowDef &def)
{
    return def.align == Align::Center ? Qt::AlignHCenter : def.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

QTextTableCellFormat cellFormat(const CellDef &def, int gap, const FormatTables &formats)
{
    QTextTableCellFormat f;
    f.setLeftPadding(gap / twipsPerPixel);
    f.setRightPadding(gap / twipsPerPixel);
    f.setTopPadding(0);
    f.setBottomPadding(0);
    for (int side = 0; side < 4; ++side) {
        const CellBorder &b = def.borders[size_t(side)];
        if (b.style == QTextFrameFormat::BorderStyle_None)
            continue;
        // Rounded, but never below one pixel; a double border gets at least 3.
        double width = std::max(1.0, std::round(b.width / twipsPerPixel));
        if (b.style == QTextFrameFormat::BorderStyle_Double)
            width = std::max(width, 3.0);
        const QColor color = formats.color(b.color, Qt::black);
        switch (side) {
        case 0:
            f.setTopBorder(width);
            f.setTopBorderStyle(b.style);
            f.setTopBorderBrush(color);
            break;
        case 1:
            f.setLeftBorder(width);
            f.setLeftBorderStyle(b.style);
            f.setLeftBorderBrush(color);
            break;
        case 2:
            f.setBottomBorder(width);
            f.setBottomBorderStyle(b.style);
            f.setBottomBorderBrush(color);
            break;
        default:
            f.setRightBorder(width);
            f.setRightBorderStyle(b.style);
            f.setRightBorderBrush(color);
            break;
        }
    }
    if (def.vertical == 0)
        f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (def.vertical > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return f;
}

size_t cellFormatKey(const QTextTableCellFormat &f)
{
    // leftPadding also covers rightPadding, since cellFormat sets both from gap. The property
    // count tells whether borders or an alignment were set at all.
    return qHashMulti(0xce11, f.properties().size(), f.leftPadding(), f.topBorder(), f.leftBorder(), f.bottomBorder(),
                      f.rightBorder(), int(f.topBorderStyle()), int(f.leftBorderStyle()), int(f.bottomBorderStyle()),
                      int(f.rightBorderStyle()), f.topBorderBrush().color().rgba(), f.leftBorderBrush().color().rgba(),
                      f.bottomBorderBrush().color().rgba(), f.rightBorderBrush().color().rgba(),
                      int(f.verticalAlignment()));
}

} // namespace numora::rtf
