/*
 * Holds the print-system half of printing. It checks the default printer (or the one `lookup`
 * gives), builds a high-resolution QPrinter for it, draws the lines with drawPage(), and maps each
 * failure to a PrintFailure message. A static initializer registers kDevice when this code is
 * loaded, which is how printDevice() finds it.
 */
#include "services/printerdevice.h"

#include "services/messages.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace numora {

PrintResult printLines(QPrinter &printer, const QStringList &lines)
{
    if (!printer.isValid())
        return {false, printFailureText(PrintFailure::PrinterUnusable, printer.printerName())};
    printer.setDocName(kAppTitle);
    printer.setFullPage(false);
    switch (drawPage(printer, lines)) {
    case PageDrawing::NotStarted:
        return {
            false,
            printFailureText(PrintFailure::NotSent,
                             printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName())};
    case PageDrawing::Failed: return {false, printFailureText(PrintFailure::PrinterError)};
    case PageDrawing::Done: break;
    }
    // The state is checked after drawing, so a job the printer aborted or failed counts as an
    // error even though the drawing finished.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return {false, printFailureText(PrintFailure::PrinterError)};
    return {};
}

namespace {

PrintResult printToDefault(const QStringList &lines, const SystemPrinter::Lookup &lookup)
{
    // A set lookup replaces the system query, so the printer chosen can be supplied.
    const QPrinterInfo info = lookup ? lookup() : QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {false, printFailureText(PrintFailure::NoPrinter)};
    if (info.state() == QPrinter::Error)
        return {false,
                printFailureText(PrintFailure::PrinterStopped,
                                 info.description().isEmpty() ? info.printerName() : info.description())};
    QPrinter device(info, QPrinter::HighResolution);
    return printLines(device, lines);
}

constexpr PrintDevice kDevice{&printToDefault};

// The comma expression calls registerPrintDevice() during static initialization, as the module
// loads.
[[maybe_unused]] const bool kRegistered = (registerPrintDevice(&kDevice), true);

} // namespace

} // namespace numora
