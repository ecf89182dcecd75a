/*
 * Reads RTF bytes into a QTextDocument and turns a document back into plain text. read() checks
 * how the data begins, then hands it to a Dispatcher that walks the RTF and a DocumentBuilder that
 * fills the document; both share one Progress, whose result is returned. documentText() walks the
 * frame tree through the recursive appendLines(). addDamageNote() writes a warning at the top of a
 * document that was read only in part.
 */
#include "rtfreader.h"

#include "rtfbuilder.h"
#include "rtfdispatch.h"
#include "rtfgroup.h"
#include "rtftokenizer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <string_view>

namespace numora::rtf {

namespace {

ReadResult failure(ReadError code, qsizetype position, const QString &reason)
{
    return ReadResult{.ok = false, .damaged = false, .code = code, .error = reason, .position = position};
}

} // namespace

ReadResult read(const QByteArray &bytes, QTextDocument &doc) { return read(bytes, doc, Limits{}); }

ReadResult read(const QByteArray &bytes, QTextDocument &doc, const Limits &limits)
{
    // Cleared first, so a refused document leaves doc empty, as ReadResult.ok promises.
    doc.clear();
    const std::string_view data(bytes.constData(), size_t(bytes.size()));
    const auto start = qsizetype(documentStart(data));
    if (start >= bytes.size())
        return failure(ReadError::Empty, 0, QStringLiteral("The document is empty."));
    if (!QByteArrayView(bytes).sliced(start).startsWith("{\\rtf"))
        return failure(ReadError::NotRtf, start,
                       QStringLiteral("This is not an RTF document: it does not begin with \"{\\rtf\"."));
    // Undo is off while building so the read is not recorded as edits; the caller's setting is
    // restored afterwards.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    Progress progress;
    DocumentBuilder builder(doc, limits, progress);
    Dispatcher dispatcher(data, size_t(start), builder, progress);
    // begin() must come before run() emits content, and finish() after it, once the dispatcher has
    // found the document's default tab.
    builder.begin();
    dispatcher.run();
    builder.finish(dispatcher.defaultTab());
    const ReadResult result = progress.result;
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
    return result;
}

namespace {

// The text engine keeps a paragraph before a table that starts a frame and after one that ends
// it; when empty, they are not part of the text.
void appendLines(QTextFrame::iterator it, QStringList &lines)
{
    const qsizetype first = lines.size();
    bool afterTable = false;
    bool tail = false;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            // Drops the empty paragraph kept before a table, but only when it is the sole line
            // this frame has given so far and does not follow another table.
            if (lines.size() == first + 1 && lines.back().isEmpty() && !afterTable)
                lines.removeLast();
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                for (int r = 0; r < table->rows(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columns(); ++c) {
                        const QTextTableCell cell = table->cellAt(r, c);
                        if (cell.row() != r || cell.column() != c)
                            continue; // covered by a spanning cell
                        QStringList paragraphs;
                        // Recursion into the cell, so a nested table's rows become further lines
                        // inside the cell's text.
                        appendLines(cell.begin(), paragraphs);
                        cells.append(paragraphs.join(u'\n'));
                    }
                    lines.append(cells.join(u'\t'));
                }
            } else {
                appendLines(frame->begin(), lines);
            }
            afterTable = true;
            tail = false;
            continue;
        }
        const QString text = it.currentBlock().text();
        tail = afterTable && text.isEmpty();
        afterTable = false;
        lines.append(text);
    }
    // Example: a frame holding an empty paragraph, a two-row table and an empty paragraph gives
    // only the two row lines. The first paragraph is removed at the table, and the last is marked
    // as tail and removed here.
    if (tail)
        lines.removeLast();
}

} // namespace

QString documentText(const QTextDocument &doc)
{
    QStringList lines;
    appendLines(doc.rootFrame()->begin(), lines);
    return lines.join(u'\n');
}

void addDamageNote(QTextDocument &doc, const QString &reason)
{
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::Start);
    // A document that begins with a table has an empty paragraph before it: the note goes there.
    const QTextBlock first = doc.begin();
    // length() counts the block separator, so a length of 1 is an empty paragraph.
    const bool beforeTable = first.length() <= 1 && first.next().isValid() && QTextCursor(first.next()).currentTable();
    if (!beforeTable)
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.movePosition(QTextCursor::Start);
    cursor.setBlockFormat(QTextBlockFormat());
    QTextCharFormat note;
    note.setForeground(QColor(128, 0, 0));
    note.setFontItalic(true);
    cursor.insertText(reason, note);
}

} // namespace numora::rtf
