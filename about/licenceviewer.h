#pragma once

#include "services/forms.h"

class QPushButton;

namespace numora {

class DocumentView;

// The document viewer rtfLic that shows the end-user licence agreement.
class LicenceViewer : public Form
{
    Q_OBJECT
public:
    // The agreement compiled into the program, shown until a file replaces it.
    static inline const QString kStoredAgreement = QStringLiteral(":/docs/NumoraUela.rtf");

    // `storedAgreement` stands in for kStoredAgreement.
    explicit LicenceViewer(QWidget *parent = nullptr, const QString &storedAgreement = kStoredAgreement);

    // Replaces what rtfLicbox shows with the RTF file at `path`. A file that cannot be read is
    // reported above the stored agreement, in English with its full path and the reason; false
    // then.
    bool loadFile(const QString &path);

private:
    void readClick();
    // The stored agreement, with `note` above it where one is given. Should the stored copy
    // itself not be read, the box says so and why, with the note, in place of the agreement.
    void showStoredAgreement(const QString &note);

    QString m_storedAgreement;
    DocumentView *m_agreementView;
    QPushButton *m_readButton;
};

} // namespace numora
