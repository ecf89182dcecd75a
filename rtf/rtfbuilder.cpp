#include "rtfbuilder.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>

#include <algorithm>

namespace numora::rtf {

namespace {

constexpr int maxTableRows = 1000; // a longer table goes on in a new one, which keeps laying it out quick

} // namespace

DocumentBuilder::DocumentBuilder(QTextDocument &doc, const Limits &limits, Progress &progress)
    : m_doc(doc),
      m_cursor(&doc),
      m_limits(limits),
      m_progress(progress),
      m_pictures(doc)
{}

void DocumentBuilder::begin() { m_cursor.beginEditBlock(); }

void DocumentBuilder::finish(int defaultTab)
{
    flushRun();
    if (m_table)
        finishTable();
    m_cursor.endEditBlock();
    QTextOption option = m_doc.defaultTextOption();
    option.setTabStopDistance(defaultTab / twipsPerPixel);
    m_doc.setDefaultTextOption(option);
}

void DocumentBuilder::text(const QString &text, const GroupState &s)
{
    closeSurrogate(s);
    put(text, s);
}

void DocumentBuilder::highSurrogate(char16_t half, const GroupState &s)
{
    closeSurrogate(s);
    m_highSurrogate = half;
}

void DocumentBuilder::lowSurrogate(char16_t half, const GroupState &s)
{
    if (m_highSurrogate) {
        const QChar pair[2] = {QChar(std::exchange(m_highSurrogate, 0)), QChar(half)};
        put(QString(pair, 2), s);
    } else {
        put(QString(QChar(0xFFFD)), s);
    }
}

void DocumentBuilder::closeSurrogate(const GroupState &s)
{
    if (m_highSurrogate) {
        m_highSurrogate = 0;
        put(QString(QChar(0xFFFD)), s);
    }
}

void DocumentBuilder::endDocument(const GroupState &s)
{
    closeSurrogate(s);
    flushRun();
    if (!m_pendingBlock)
        m_cursor.setBlockFormat(blockFormat(s.para));
}

// Each paragraph and table cell costs the text engine memory; a document with too many is cut off.
bool DocumentBuilder::addBlocks(int count)
{
    if (m_progress.done)
        return false;
    if (m_blocks + qint64(count) < m_limits.paragraphs) {
        m_blocks += count;
        return true;
    }
    m_progress.damage(
        ReadError::TooLong, m_progress.pos,
        QStringLiteral("The document has more than %1 paragraphs; the rest is left out.").arg(m_limits.paragraphs));
    m_progress.done = true;
    return false;
}

void DocumentBuilder::beginContent(const GroupState &s)
{
    syncTable(s);
    if (m_progress.done)
        return;
    if (m_pendingBlock) {
        flushRun();
        if (!addBlocks(1))
            return;
        m_cursor.insertBlock();
        m_pendingBlock = false;
        m_rowEnded = false;
    }
    if (m_pendingCell) {
        m_pendingCell = false;
        put(QStringLiteral("\t"), s);
    }
}

// Appends text to the current run. Characters the text engine gives a meaning of its own
// (block and frame marks, object placeholders, control codes) are replaced or dropped.
void DocumentBuilder::put(const QString &text, const GroupState &s)
{
    if (m_progress.done)
        return;
    beginContent(s);
    if (m_progress.done)
        return;
    const CharProps &chr = s.chr;
    if (!m_run.isEmpty() && !(m_runProps == chr)) {
        flushRun();
        if (m_progress.done)
            return;
    }
    m_runProps = chr;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 && u != u'\t')
            continue;
        if (u == 0x2029)
            m_run += QChar(QChar::LineSeparator);
        else if (u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF)
            m_run += QChar(0xFFFD);
        else
            m_run += ch;
    }
}

void DocumentBuilder::flushRun()
{
    if (m_run.isEmpty())
        return;
    const QString run = std::exchange(m_run, {});
    if (countFormat(hashOf(m_runProps)))
        m_cursor.insertText(run, m_formats.charFormat(m_runProps));
}

// Each new format costs the text engine memory of its own; a document that keeps making new
// ones is cut off.
bool DocumentBuilder::countFormat(size_t key)
{
    m_formatKeys.insert(key);
    if (m_formatKeys.size() <= m_limits.formats)
        return true;
    m_progress.damage(ReadError::TooLong, m_progress.pos,
                      QStringLiteral("The document uses more than %1 different text formats; the rest is left out.")
                          .arg(m_limits.formats));
    m_progress.done = true;
    return false;
}

void DocumentBuilder::paragraph(const GroupState &s)
{
    if ((s.dest != Dest::Text && s.dest != Dest::NestTableProps) || s.chr.hidden)
        return;
    closeSurrogate(s);
    beginContent(s);
    if (m_progress.done)
        return;
    flushRun();
    // A new block starts with the formats of the one before; most paragraphs keep them.
    const QTextBlockFormat block = blockFormat(s.para);
    if (m_cursor.blockFormat() != block)
        m_cursor.setBlockFormat(block);
    const QTextCharFormat chars = m_formats.charFormat(s.chr);
    if (m_cursor.blockCharFormat() != chars)
        m_cursor.setBlockCharFormat(chars);
    m_pendingBlock = true;
}

void DocumentBuilder::sectionBreak(const GroupState &s)
{
    if (!m_pendingBlock && !(m_run.isEmpty() && !m_pendingCell && m_cursor.block().length() <= 1))
        paragraph(s);
}

// A cell read as text: a table inside a cell, or a cell outside any row, is shown with its
// cells separated by tabs and its rows on lines of their own.
void DocumentBuilder::textCell(const GroupState &s)
{
    if (!s.showsText())
        return;
    closeSurrogate(s);
    // A cell's closing paragraph mark ends the cell, not a line.
    if (m_pendingBlock && !m_pendingCell && !m_rowEnded)
        m_pendingBlock = false;
    else if (m_pendingCell)
        beginContent(s);
    m_pendingCell = true;
}

void DocumentBuilder::textRow(const GroupState &s)
{
    m_pendingCell = false;
    paragraph(s);
    m_rowEnded = m_pendingBlock;
}

// Row definition words. They describe the row that follows them (or, as some writers put them,
// the row they end); the definition stays in force until the next \trowd.
void DocumentBuilder::rowWord(const Keyword &entry, int param)
{
    if (entry.kw == Kw::RowDefaults)
        m_rowOpen = true;
    applyRowWord(m_rowDef, entry, param);
}

void DocumentBuilder::cell(const GroupState &s)
{
    if (!s.showsText())
        return;
    if (!m_table && !m_rowOpen && !s.para.inTable) {
        textCell(s);
        return;
    }
    closeSurrogate(s);
    // A paragraph mark just before \cell ends the cell's last paragraph; it adds no empty one.
    const bool ended = m_pendingBlock && m_table && !m_cellEnded && !m_rowFinished;
    if (ended) {
        flushRun();
        m_pendingBlock = false;
    }
    enterCell();
    if (m_progress.done || !m_table)
        return;
    flushRun();
    if (!ended) {
        const QTextBlockFormat block = blockFormat(s.para);
        if (m_cursor.blockFormat() != block)
            m_cursor.setBlockFormat(block);
    }
    m_cellEnded = true;
}

void DocumentBuilder::row(const GroupState &s)
{
    if (!s.showsText())
        return;
    if (!m_table && !m_rowOpen && !s.para.inTable) {
        textRow(s);
        return;
    }
    closeSurrogate(s);
    m_rowOpen = false;
    if (!m_table || m_rowFinished)
        return; // a row with no cell in it shows nothing
    flushRun();
    // Text after the row's last \cell stays in the cell it went into.
    if (!m_cellEnded && !m_pendingBlock) {
        const QTextBlockFormat block = blockFormat(s.para);
        if (m_cursor.blockFormat() != block)
            m_cursor.setBlockFormat(block);
    }
    m_pendingBlock = false;
    m_pendingCell = false;
    finishRow();
}

// Text goes into the open table while a row is defined or the paragraph is marked \intbl;
// other text closes the table.
void DocumentBuilder::syncTable(const GroupState &s)
{
    if (m_rowOpen || s.para.inTable)
        enterCell();
    else if (m_table)
        leaveTable();
}
// Puts the cursor where the next text of the table goes: a new table, a new row, the next cell.
void DocumentBuilder::enterCell()
{
    if (!m_table) {
        startTable();
        return;
    }
    if (m_rowFinished) {
        if (m_row + 1 >= maxTableRows) {
            leaveTable();
            startTable();
            return;
        }
        if (!addBlocks(m_table->columns()))
            return;
        flushRun();
        // Rows are added in growing batches and the spare ones removed when the table ends:
        // each addition makes the table work out its whole grid again.
        if (m_row + 1 >= m_table->rows())
            m_table->appendRows(std::min(m_table->rows(), maxTableRows - m_table->rows()));
        ++m_row;
        m_column = 0;
        m_rowFinished = false;
        m_cellEnded = false;
        moveToCell();
        return;
    }
    if (!m_cellEnded)
        return;
    m_cellEnded = false;
    flushRun();
    if (m_column + 1 < m_table->columns()) {
        ++m_column;
        moveToCell();
    } else if (m_table->columns() < maxTableColumns) {
        if (!addBlocks(m_table->rows()))
            return;
        m_table->appendColumns(1);
        ++m_column;
        moveToCell();
    } else {
        m_pendingCell = true; // cells past the last column share it, after a tab
    }
}

bool DocumentBuilder::startTable()
{
    flushRun();
    const int columns = std::clamp(int(m_rowDef.cells.size()), 1, maxTableColumns);
    if (!addBlocks(columns) || !countFormat(qHashMulti(0x7ab1e, m_blocks)))
        return false;
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    m_table = m_cursor.insertTable(1, columns, format);
    m_row = 0;
    m_column = 0;
    m_cellEnded = false;
    m_rowFinished = false;
    m_tableAligned = false;
    m_widths.clear();
    m_pendingBlock = false;
    m_pendingCell = false;
    m_rowEnded = false;
    return true;
}

void DocumentBuilder::finishTable()
{
    flushRun();
    finishRow();
    if (m_table->rows() > m_row + 1)
        m_table->removeRows(m_row + 1, m_table->rows() - m_row - 1);
}

void DocumentBuilder::leaveTable()
{
    finishTable();
    m_cursor.setPosition(m_table->lastPosition() + 1);
    m_table = nullptr;
    m_cellEnded = false;
    m_rowFinished = false;
    m_pendingBlock = false;
    m_pendingCell = false;
    m_rowEnded = false;
}

void DocumentBuilder::moveToCell()
{
    m_cursor.setPosition(m_table->cellAt(m_row, m_column).firstPosition());
    m_pendingBlock = false;
    m_pendingCell = false;
    m_rowEnded = false;
}

// Gives the row that ends the formats of the row definition in force; the first row that
// defines them sets the table's alignment and column widths.
void DocumentBuilder::finishRow()
{
    if (!m_table || m_rowFinished)
        return;
    flushRun();
    m_rowFinished = true;
    m_cellEnded = false;
    const RowDef &def = m_rowDef;
    const int columns = m_table->columns();
    QTextTableFormat format = m_table->format();
    bool changed = false;
    if (!m_tableAligned && !def.cells.empty()) {
        m_tableAligned = true;
        format.setAlignment(rowAlignment(def));
        changed = true;
    }
    for (qsizetype c = m_widths.size(); c < std::min<qsizetype>(columns, qsizetype(def.cells.size())); ++c) {
        m_widths.append(columnWidth(def, size_t(c)));
        changed = true;
    }
    if (changed) {
        // One width for every column: adding a column to a table with fewer widths than
        // columns writes past the end of the text engine's list of widths.
        QList<QTextLength> widths = m_widths;
        widths.resize(columns);
        format.setColumnWidthConstraints(widths);
        m_table->setFormat(format);
    }
    for (int c = 0; c < columns; ++c) {
        const CellDef cellDef = size_t(c) < def.cells.size() ? def.cells[size_t(c)] : CellDef{};
        const QTextTableCellFormat f = cellFormat(cellDef, def.gap, m_formats);
        if (!countFormat(cellFormatKey(f)))
            return;
        m_table->cellAt(m_row, c).setFormat(f);
    }
}

void DocumentBuilder::picture(Picture &pic, const GroupState &s)
{
    const CharProps &chr = s.chr;
    const PictureStore::Placed placed = m_pictures.place(pic);
    if (placed.damaged)
        m_progress.damage(ReadError::BadPicture, pic.start,
                          QStringLiteral("A picture at byte %1 could not be decoded.").arg(pic.start));
    if (!placed.shown)
        return;
    const QString &name = placed.name;
    const QSize shown = placed.size;
    if (!countFormat(qHashMulti(hashOf(chr), name, shown.width(), shown.height())))
        return;
    QTextImageFormat format;
    format.merge(m_formats.charFormat(chr));
    format.setName(name);
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    closeSurrogate(s);
    beginContent(s);
    if (m_progress.done)
        return;
    flushRun();
    m_cursor.insertImage(format);
}

} // namespace numora::rtf
