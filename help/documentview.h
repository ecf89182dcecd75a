#pragma once

#include "rtf/rtfreader.h"
#include "language/language.h"

#include <QTextCursor>
#include <QTextEdit>

namespace numora {

// A read-only rich-text box for the guides and the agreement. Page Down and Page Up move the
// view by one view less the line cut at its edge and the whole line before it, so every line
// is seen whole in some view, whatever pictures and tables stand in the way; the text cursor
// moves with the view. Every other key, the wheel and the scroll bar work as in any text box.
class DocumentView : public QTextEdit
{
    Q_OBJECT
public:
    explicit DocumentView(QWidget *parent = nullptr);

    // Reads the RTF file at `path` into a document of its own in the box's font and shows it
    // from its start; a file read in part comes with a note above it, in `language`, saying
    // what is missing. A file that cannot be read at all leaves what is shown as it was.
    rtf::ReadResult showFile(const QString &path, Language language);
    // Puts `note` above what is shown, as the note above a document read in part.
    void addNote(const QString &note);
    // Shows `text` alone, from its start, in place of any document.
    void showText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextDocument *newDocument();
    void showDocument(QTextDocument *doc);
    // The scroll position one page further down (`down`) or up from `from`, in document pixels.
    int pageTarget(int from, bool down) const;
    void page(bool down, QTextCursor::MoveMode mode);
};

} // namespace numora
