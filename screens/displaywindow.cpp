/*
 * Shows a lottery's selections as lines on a TextCanvas over a background picture chosen by kind,
 * and copies them or saves them as a PDF through a context menu and window-wide shortcuts.
 * selectionLines() reads the canvas rows and drops blank ones. ticketsText() collapses their
 * spacing for the clipboard. page() and pdfFileName() build the printed lines and the offered file
 * name that savePdf() passes to the save dialog and a PdfPrinter. Menu captions and enabled states
 * are set from the language in force each time the menu opens, and are re-enabled when it closes.
 */
#include "screens/displaywindow.h"

#include "language/language.h"
#include "services/names.h"
#include "screens/numbertext.h"
#include "services/fonts.h"
#include "services/geometry.h"
#include "services/messages.h"
#include "services/printer.h"
#include "services/savedialogs.h"
#include "services/textcanvas.h"
#include "services/windowsetup.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardPaths>

#include <algorithm>

namespace numora {

namespace {

struct Variant
{
    WindowDesign window;
    const char *picture;
};

// There are three rows, indexed by engine::index(kind), so each kind needs a row here in that
// order.
const Variant &variant(engine::LottKind kind)
{
    static const Variant variants[] = {
        {{"Numora", "icon-649", 2310, 4815, designFont()}, "display-blue"},
        {{"Super 7", "icon-s7", 2355, 4890, designFont(9.75, true)}, "display-blue"},
        {{"Custom lottery", "icon-cst", 2670, 4890, designFont(9.75, true)}, "display-offwhite"},
    };
    return variants[engine::index(kind)];
}

// Caption of the context menu's copy entry by language.
constexpr PerLanguage<const char *> kCopyCaptions{{"Copy", "Copier", "Kopieren", "Copia", "Copiar"}};

// Save as PDF by language: the menu entry, the save dialog's and error box's title, and the
// dialog's file type.
struct SaveTexts
{
    const char *menu;
    const char *title;
    const char *filter;
};
constexpr PerLanguage<SaveTexts> kSaveTexts{{
    {"Save as PDF...", "Save as PDF", "PDF documents (*.pdf)"},
    {"Enregistrer en PDF...", "Enregistrer en PDF", "Documents PDF (*.pdf)"},
    {"Als PDF speichern...", "Als PDF speichern", "PDF-Dokumente (*.pdf)"},
    {"Salva come PDF...", "Salva come PDF", "Documenti PDF (*.pdf)"},
    {"Guardar como PDF...", "Guardar como PDF", "Documentos PDF (*.pdf)"},
}};

} // namespace

DisplayWindow::DisplayWindow(engine::LottKind kind, QWidget *parent)
    : Form(parent, fixedSingleFlags()),
      m_kind(kind)
{
    const Variant &v = variant(kind);
    setUpWindow(this, v.window);

    m_canvas = new TextCanvas(this);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->setFont(font());
    m_canvas->setBackground(QString::fromLatin1(v.picture));

    // Created with English captions; contextMenuEvent() replaces them with the language in force
    // before every popup.
    m_copy = new QAction(QString::fromLatin1(kCopyCaptions.of(English)), this);
    m_copy->setObjectName(QStringLiteral("mnuCopy"));
    m_copy->setShortcut(QKeySequence::Copy);
    // Because the context is the window, Ctrl+C and Ctrl+S work while this window is active,
    // without opening the menu.
    m_copy->setShortcutContext(Qt::WindowShortcut);
    connect(m_copy, &QAction::triggered, this, &DisplayWindow::copyTickets);
    addAction(m_copy);

    m_savePdf = new QAction(QString::fromLatin1(kSaveTexts.of(English).menu), this);
    m_savePdf->setObjectName(QStringLiteral("mnuSavePdf"));
    m_savePdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_savePdf->setShortcutContext(Qt::WindowShortcut);
    connect(m_savePdf, &QAction::triggered, this, &DisplayWindow::savePdf);
    addAction(m_savePdf);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuDisplay"));
    m_menu->addAction(m_copy);
    m_menu->addAction(m_savePdf);
    // Greyed out in the menu of an empty window only; the keys stay live for lines to come.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        m_copy->setEnabled(true);
        m_savePdf->setEnabled(true);
    });
}

QStringList DisplayWindow::selectionLines() const
{
    QStringList lines;
    // Each canvas line is a list of items joined by single blanks; a line made only of blanks is
    // left out.
    for (const QStringList &items : m_canvas->lines()) {
        const QString line = items.join(QLatin1Char(' '));
        if (!line.simplified().isEmpty())
            lines.append(line);
    }
    return lines;
}

QStringList DisplayWindow::page(engine::LottKind kind, const QStringList &selectionLines)
{
    const auto n = selectionLines.size();
    // Every page opens with two empty lines, then the kind's header, which includes the count of
    // selections.
    QStringList page{QString(), QString()};
    switch (kind) {
    case engine::LottKind::SixFortyNine:
        page << QStringLiteral("NUMORA ") + leadingBlankText(n) + QStringLiteral(" SELECTIONS:") << QString();
        break;
    case engine::LottKind::SuperSeven:
        page << QStringLiteral("NUMORA ") + leadingBlankText(n) << QString()
             << QStringLiteral("SUPER SEVEN SELECTIONS:") << QString();
        break;
    case engine::LottKind::Custom:
        page << QStringLiteral("Numora Custom Mode") + leadingBlankText(n) << QString()
             << QStringLiteral("Customized lottery %1/%2 SELECTIONS:")
                    .arg(engine::drawnOf(kind))
                    .arg(engine::ballsOf(kind))
             << QString();
        break;
    }
    // Each selection comes after an empty line. For k selections, a 6/49 page has 4 + 2k lines,
    // and Super 7 and custom pages have 6 + 2k.
    for (const QString &line : selectionLines)
        page << QString() << line;
    return page;
}

QString DisplayWindow::pdfFileName(engine::LottKind kind, const QDate &date)
{
    QString lottery;
    switch (kind) {
    case engine::LottKind::SixFortyNine: lottery = QStringLiteral("649"); break;
    case engine::LottKind::SuperSeven: lottery = QStringLiteral("super7"); break;
    case engine::LottKind::Custom:
        // A custom name carries the drawn and ball counts, e.g. "custom-6-49".
        lottery = QStringLiteral("custom-%1-%2").arg(engine::drawnOf(kind)).arg(engine::ballsOf(kind));
        break;
    }
    // The date uses the ISO form yyyy-MM-dd.
    return QStringLiteral("numora-%1-%2.pdf").arg(lottery, date.toString(Qt::ISODate));
}

void DisplayWindow::savePdf()
{
    const QStringList lines = selectionLines();
    // With nothing to save, no dialog opens.
    if (lines.isEmpty())
        return;
    // The language may have changed since the window loaded.
    const SaveTexts &texts = inForce(kSaveTexts);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents location is unknown or does not exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString offered = QDir(folder).filePath(pdfFileName(m_kind, QDate::currentDate()));
    const QString path =
        saveDialogs().askSavePath(this, QString::fromUtf8(texts.title), offered, QString::fromUtf8(texts.filter));
    // An empty path means the dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return;
    PdfPrinter pdf(path);
    for (const QString &line : page(m_kind, lines))
        pdf.printLine(line);
    // Failures from endDoc() are shown under the same title as the dialog, in the language in
    // force.
    const PrintResult result = pdf.endDoc();
    if (!result.ok)
        messages().show(result.error, MsgButtons::Ok, QString::fromUtf8(texts.title), MsgIcon::Critical);
}

QString DisplayWindow::ticketsText() const
{
    QStringList tickets;
    for (const QString &line : selectionLines())
        tickets.append(line.simplified());
    return tickets.join(QLatin1Char('\n'));
}

void DisplayWindow::copyTickets()
{
    const QString text = ticketsText();
    if (text.isEmpty())
        return;
    // Does nothing when the application gives no clipboard.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void DisplayWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // ticketsText() is empty exactly when selectionLines() is, so this matches the checks in
    // copyTickets() and savePdf().
    const bool hasLines = !ticketsText().isEmpty();
    m_copy->setText(QString::fromUtf8(inForce(kCopyCaptions)));
    m_copy->setEnabled(hasLines);
    m_savePdf->setText(QString::fromUtf8(inForce(kSaveTexts).menu));
    m_savePdf->setEnabled(hasLines);
    // popup() does not block; the aboutToHide handler re-enables both actions once the menu
    // closes.
    m_menu->popup(event->globalPos());
    event->accept();
}

void DisplayWindow::load()
{
    // Only the custom window needs set-up on load; the other kinds keep their fixed titles.
    if (m_kind != engine::LottKind::Custom)
        return;
    const engine::CustomSettings &cst = engine::state().cst;
    setWindowTitle(customLotteryCaption(cst.ballsDrawn, cst.ballsIn));
    // Marks the custom session as displayed in the shared engine state.
    engine::state().cst.session = engine::CustomSession::Displayed;
}

} // namespace numora
