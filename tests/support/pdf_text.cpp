#include "pdf_text.h"

#include <QProcess>
#include <QStandardPaths>

namespace numora {

QString pdfTextUnavailable()
{
#ifdef _WIN32
    return QStringLiteral("reads the saved pages with pdftotext, a Linux tool the Windows build cannot start; "
                          "Qt's PDF writer is the same code the Linux build tests");
#else
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QStringLiteral("pdftotext (poppler-utils) is not installed");
    return {};
#endif
}

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(10000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace numora
