#pragma once

#include "services/printer.h"

#include <QList>
#include <QStringList>

namespace numora {

// Test double: keeps the lines of the open document and every page sent.
class RecordingPrinter : public Printer
{
public:
    void printLine(const QString &text) override;
    PrintResult endDoc() override;

    // From now on endDoc() fails with `error` and records no page; an empty text prints again.
    void setFailure(const QString &error);

    const QStringList &lines() const { return m_lines; }
    const QList<QStringList> &pages() const { return m_pages; }
    int endDocCalls() const { return m_endDocCalls; }

private:
    QStringList m_lines;
    QList<QStringList> m_pages;
    QString m_failure;
    int m_endDocCalls = 0;
};

} // namespace numora
