#pragma once

// The third layer of the RTF reader: puts the text, paragraphs, tables and pictures that the
// dispatch of control words finds into a QTextDocument.

#include "rtfformats.h"
#include "rtfgroup.h"
#include "rtfkeywords.h"
#include "rtfpictures.h"
#include "rtftables.h"

#include <QList>
#include <QSet>
#include <QTextCursor>
#include <QTextLength>

class QTextDocument;
class QTextTable;

namespace numora::rtf {

class DocumentBuilder
{
public:
    DocumentBuilder(QTextDocument &doc, const Limits &limits, Progress &progress);

    // The document's fonts, colours and links, which the font and colour tables fill.
    FormatTables &formats() { return m_formats; }

    void begin();
    // Ends the last paragraph and table; `defaultTab` is the tab width in twips.
    void finish(int defaultTab);

    // Text of the group `s`, which shows text.
    void text(const QString &text, const GroupState &s);
    // The halves of a character past U+FFFF, as \u gives them one at a time.
    void highSurrogate(char16_t half, const GroupState &s);
    void lowSurrogate(char16_t half, const GroupState &s);

    void paragraph(const GroupState &s);
    // A page or section break: ends the paragraph it stands in, but adds no empty one.
    void sectionBreak(const GroupState &s);
    void cell(const GroupState &s);
    void row(const GroupState &s);
    // A cell or row of a table inside a cell, shown as text.
    void textCell(const GroupState &s);
    void textRow(const GroupState &s);
    // A row definition word (\trowd, \cellx ...).
    void rowWord(const Keyword &entry, int param);
    // A picture read whole, in the group `s`.
    void picture(Picture &pic, const GroupState &s);
    // The document's own group closes.
    void endDocument(const GroupState &s);

private:
    void closeSurrogate(const GroupState &s);
    void put(const QString &text, const GroupState &s);
    void beginContent(const GroupState &s);
    void flushRun();
    bool countFormat(size_t key);
    bool addBlocks(int count);

    void syncTable(const GroupState &s);
    void enterCell();
    bool startTable();
    void leaveTable();
    void finishTable();
    void finishRow();
    void moveToCell();

    QTextDocument &m_doc;
    QTextCursor m_cursor;
    const Limits m_limits;
    Progress &m_progress;
    FormatTables m_formats;
    PictureStore m_pictures;
    QSet<size_t> m_formatKeys;
    int m_blocks = 0;

    char16_t m_highSurrogate = 0;
    QString m_run;
    CharProps m_runProps;
    bool m_pendingBlock = false;
    bool m_pendingCell = false;
    bool m_rowEnded = false;

    // Tables: the row definition in force, and where in the open table the text goes.
    RowDef m_rowDef;
    bool m_rowOpen = false; // a row was defined and has not ended yet
    QTextTable *m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_cellEnded = false;   // the next text starts the next cell
    bool m_rowFinished = false; // the next text starts a new row
    bool m_tableAligned = false;
    QList<QTextLength> m_widths;
};

} // namespace numora::rtf
