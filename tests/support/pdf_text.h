#pragma once

#include <QString>

namespace numora {

// Why the pages a test saves cannot be read back on this machine (pdftotext, a Linux tool, is
// missing), or an empty text where they can.
QString pdfTextUnavailable();

// The text pdftotext reads from the PDF file at `path`, laid out as on its pages; empty when
// pdftotext does not finish.
QString pdfText(const QString &path);

} // namespace numora
