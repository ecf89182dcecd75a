#include "recording_printer.h"

#include <utility>

namespace numora {

void RecordingPrinter::printLine(const QString &text) { m_lines.append(text); }

PrintResult RecordingPrinter::endDoc()
{
    ++m_endDocCalls;
    const QStringList lines = std::exchange(m_lines, {});
    if (!m_failure.isEmpty())
        return {false, m_failure};
    if (!lines.isEmpty())
        m_pages.append(lines);
    return {};
}

void RecordingPrinter::setFailure(const QString &error) { m_failure = error; }

} // namespace numora
