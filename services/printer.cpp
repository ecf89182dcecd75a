/*
 * Turns a document of text lines into printed pages or a PDF file. DevicePrinter collects lines
 * until endDoc(), then hands the whole list to send(). SystemPrinter forwards it to the
 * PrintDevice that the print module registers, loading that module on the first send. PdfPrinter
 * writes through QPdfWriter into a QSaveFile. Both paths draw with drawPage(), which sets margins
 * from safeMargins() and breaks pages by the font's line spacing. Failures come back as a
 * PrintResult whose text is in the language in force, and printer() gives the process-wide
 * instance that setPrinter() can replace.
 */
#include "services/printer.h"

#include "language/language.h"
#include "services/fonts.h"
#include "services/messages.h"
#include "services/modules.h"
#include "services/printerdevice.h"
#include "services/service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace numora {

namespace {

// The process-wide printer: a SystemPrinter made on first use unless setPrinter() installed
// another.
Service<Printer, SystemPrinter> g_printer;
// Set only by registerPrintDevice(); null until the print module has loaded or the device was
// linked in.
const PrintDevice *g_device = nullptr;

// The print module beside the executable registers the device as it loads. A program that
// links the device in (the tests) has it registered before main() and never loads the module.
const PrintDevice *printDevice()
{
    // If the module fails to load or does not register, g_device stays null, so every later send
    // tries the load again and reports PrinterError.
    if (!g_device)
        loadModule(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("numora-print")), "print");
    return g_device;
}

// The reasons by language, in the order of PrintFailure.
constexpr PerLanguage<std::array<const char *, 5>> kFailureTexts{{
    {"No default printer is set up on this computer.", "The printer \"%1\" cannot be used.",
     "The page could not be sent to \"%1\". Nothing was printed.",
     "The printer reported an error. The page may not have been printed.",
     "The printer \"%1\" is stopped or reports an error. Nothing was printed."},
    {"Aucune imprimante par défaut n’est configurée sur cet ordinateur.",
     "L’imprimante « %1 » ne peut pas être utilisée.",
     "La page n’a pas pu être envoyée à « %1 ». Rien n’a été imprimé.",
     "L’imprimante a signalé une erreur. Il se peut que la page n’ait pas été imprimée.",
     "L’imprimante « %1 » est arrêtée ou signale une erreur. Rien n’a été imprimé."},
    {"Auf diesem Computer ist kein Standarddrucker eingerichtet.", "Der Drucker „%1“ kann nicht verwendet werden.",
     "Die Seite konnte nicht an „%1“ gesendet werden. Es wurde nichts gedruckt.",
     "Der Drucker hat einen Fehler gemeldet. Die Seite wurde möglicherweise nicht gedruckt.",
     "Der Drucker „%1“ ist angehalten oder meldet einen Fehler. Es wurde nichts gedruckt."},
    {"Su questo computer non è configurata alcuna stampante predefinita.", "Impossibile usare la stampante «%1».",
     "Impossibile inviare la pagina a «%1». Non è stato stampato nulla.",
     "La stampante ha segnalato un errore. La pagina potrebbe non essere stata stampata.",
     "La stampante «%1» è ferma o segnala un errore. Non è stato stampato nulla."},
    {"No hay ninguna impresora predeterminada configurada en este equipo.", "No se puede usar la impresora «%1».",
     "No se pudo enviar la página a «%1». No se ha impreso nada.",
     "La impresora ha informado de un error. Es posible que la página no se haya impreso.",
     "La impresora «%1» está detenida o informa de un error. No se ha impreso nada."},
}};

// Why a PDF file was not saved, by language: %1 the path, %2 the system's reason.
constexpr PerLanguage<const char *> kPdfFailureTexts{{
    "The PDF file \"%1\" could not be saved: %2\n\nYour tickets are still in the window. "
    "Choose another folder or name and try again.",
    "Le fichier PDF « %1 » n’a pas pu être enregistré : %2\n\nVos grilles sont toujours dans "
    "la fenêtre. Choisissez un autre dossier ou un autre nom et réessayez.",
    "Die PDF-Datei „%1“ konnte nicht gespeichert werden: %2\n\nIhre Tippreihen sind weiterhin "
    "im Fenster. Wählen Sie einen anderen Ordner oder Namen und versuchen Sie es erneut.",
    "Impossibile salvare il file PDF «%1»: %2\n\nLe combinazioni sono ancora nella finestra. "
    "Scegliere un’altra cartella o un altro nome e riprovare.",
    "No se pudo guardar el archivo PDF «%1»: %2\n\nSus combinaciones siguen en la ventana. "
    "Elija otra carpeta u otro nombre e inténtelo de nuevo.",
}};

// The reasons the program finds itself by language: a folder of that name, a read-only file.
constexpr PerLanguage<std::array<const char *, 2>> kPdfReasons{{
    {"A folder has this name", "The file is read-only"},
    {"Un dossier porte ce nom", "Le fichier est en lecture seule"},
    {"Ein Ordner trägt diesen Namen", "Die Datei ist schreibgeschützt"},
    {"Una cartella ha questo nome", "Il file è di sola lettura"},
    {"Una carpeta tiene este nombre", "El archivo es de solo lectura"},
}};

} // namespace

QString pdfFailureText(const QString &path, const QString &reason)
{
    // %1 takes the path with the platform's separators, %2 the reason.
    return QString::fromUtf8(inForce(kPdfFailureTexts)).arg(QDir::toNativeSeparators(path), reason);
}

QPageSize localePageSize(const QLocale &locale)
{
    // Only the US imperial system gets Letter; UK imperial and metric locales get A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

PageDrawing drawPage(QPagedPaintDevice &device, const QStringList &lines)
{
    // The layout is switched to millimetres so that minimumMargins() compares with kLeastMarginMm
    // in the same unit.
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    // For example, a device minimum of 5 mm on the left becomes 12.7 mm, while 15 mm stays 15 mm.
    device.setPageMargins(safeMargins(layout.minimumMargins()), QPageLayout::Millimeter);

    QPainter painter;
    // The margins are already set, but nothing has been drawn.
    if (!painter.begin(&device))
        return PageDrawing::NotStarted;
    painter.setFont(designFont(12));
    // Measured against the painter's device, so heights are in the same device pixels as the
    // viewport.
    const QFontMetrics metrics(painter.font(), painter.device());
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    bool complete = true;
    int y = 0;
    for (const QString &line : lines) {
        // The y > 0 test draws the first line of each page even when it is taller than the page,
        // so an oversized line cannot make pages forever. With pageHeight 1000 and lineHeight 60,
        // lines go at y = 0, 60, …, 900, which is 16 per page; at y = 960 a new page starts.
        if (y > 0 && y + lineHeight > pageHeight) {
            // A refused new page stops the drawing and makes the result Failed. The lines drawn so
            // far stay on the page.
            if (!device.newPage()) {
                complete = false;
                break;
            }
            y = 0;
        }
        // drawText takes the baseline, so the ascent puts the top of the line at y.
        painter.drawText(0, y + metrics.ascent(), line);
        y += lineHeight;
    }
    // end() runs even after a break so the device is closed. Done needs both a clean end and every
    // line drawn.
    const bool ended = painter.end();
    return ended && complete ? PageDrawing::Done : PageDrawing::Failed;
}

QString printFailureText(PrintFailure reason, const QString &printer)
{
    // Messages of the program's own take English before a language is chosen.
    const QString text = QString::fromUtf8(inForce(kFailureTexts)[static_cast<int>(reason)]);
    // Reasons without a %1 placeholder are returned unchanged rather than passed to arg().
    return text.contains(QLatin1String("%1")) ? text.arg(printer) : text;
}

QMarginsF safeMargins(const QMarginsF &deviceMinimum)
{
    // Each side is handled on its own, so one large device minimum does not widen the others.
    auto side = [](qreal minimum) { return std::max(kLeastMarginMm, minimum); };
    return {side(deviceMinimum.left()), side(deviceMinimum.top()), side(deviceMinimum.right()),
            side(deviceMinimum.bottom())};
}

SystemPrinter::SystemPrinter() = default;

SystemPrinter::SystemPrinter(Lookup lookup)
    : m_lookup(std::move(lookup))
{}

// Nothing is sent until endDoc().
void DevicePrinter::printLine(const QString &text) { m_lines.append(text); }

PrintResult DevicePrinter::endDoc()
{
    // The list is emptied before sending, so the next document starts with no lines even when this
    // send fails.
    const QStringList lines = std::exchange(m_lines, {});
    // An empty document yields the default result, ok with no error, and reaches no device.
    if (lines.isEmpty())
        return {};
    return send(lines);
}

PrintResult SystemPrinter::send(const QStringList &lines)
{
    // This is the first point where the print module may be loaded.
    const PrintDevice *device = printDevice();
    if (!device)
        return {false, printFailureText(PrintFailure::PrinterError)};
    // The default constructor leaves m_lookup empty, and the device then asks for
    // QPrinterInfo::defaultPrinter() itself.
    return device->printToDefault(lines, m_lookup);
}

PdfPrinter::PdfPrinter(const QString &path, const QLocale &locale)
    : m_path(path),
      m_locale(locale)
{}

PrintResult PdfPrinter::send(const QStringList &lines)
{
    const QFileInfo info(m_path);
    // The absolute path is used both for the file and in every message, so the user sees exactly
    // where the save was tried.
    const QString path = info.absoluteFilePath();
    const auto &reasons = inForce(kPdfReasons);
    if (info.isDir())
        return {false, pdfFailureText(path, QString::fromUtf8(reasons[0]))};
    // The new file takes the old one's place by a rename, which the folder alone permits, so a
    // file the user may not write is refused here.
    if (info.exists() && !info.isWritable())
        return {false, pdfFailureText(path, QString::fromUtf8(reasons[1]))};
    // QSaveFile writes to a temporary file and only replaces `path` on commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, pdfFailureText(path, file.errorString())};
    {
        // The block ends the writer's life before the file is flushed and committed.
        QPdfWriter writer(&file);
        writer.setTitle(kAppTitle);
        writer.setCreator(kAppTitle);
        writer.setPageSize(localePageSize(m_locale));
        if (drawPage(writer, lines) != PageDrawing::Done) {
            // cancelWriting() discards the temporary file, leaving any existing file at `path`
            // untouched.
            file.cancelWriting();
            return {false, pdfFailureText(path, file.errorString())};
        }
    }
    // commit() renames the file into place even when its last writes failed (a full disk), so
    // they are made and checked first.
    if (!file.flush()) {
        // The reason is read before cancelWriting(), so the message reports the flush error.
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, pdfFailureText(path, reason)};
    }
#ifdef Q_OS_UNIX
    // fsync() pushes the data to the disk before the rename. errno is read immediately, before any
    // other call can change it.
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return {false, pdfFailureText(path, reason)};
    }
#endif
    // A failed commit() means the rename did not happen.
    if (!file.commit())
        return {false, pdfFailureText(path, file.errorString())};
    return {};
}

// A later call replaces the device; the pointer is held, never owned.
void registerPrintDevice(const PrintDevice *device) { g_device = device; }

Printer &printer() { return g_printer.get(); }

// nullptr brings back the SystemPrinter; the caller keeps ownership of any other printer.
void setPrinter(Printer *printer) { g_printer.install(printer); }

} // namespace numora
