#include "about/licenceviewer.h"

#include "help/documentnotes.h"
#include "help/documentview.h"
#include "language/language.h"
#include "services/geometry.h"
#include "services/windowsetup.h"

#include <QPushButton>

namespace numora {

namespace {

// Follows the reason in the note above the stored agreement, shown when the file cannot be read.
constexpr const char *kStoredCopyShown = "The copy of the agreement kept in the program is shown below.";
// Heads the reasons shown in place of the agreement when not even the stored copy can be read.
constexpr const char *kNotShown = "The agreement could not be shown.";

} // namespace

LicenceViewer::LicenceViewer(QWidget *parent, const QString &storedAgreement)
    : Form(parent, fixedDialogFlags()),
      m_storedAgreement(storedAgreement)
{
    setUpWindow(this,
                {.title = QStringLiteral("Numora End User License Agreement"),
                 .icon = QStringLiteral("icon-numora"),
                 .clientWidth = 5895,
                 .clientHeight = 4230});

    m_agreementView = new DocumentView(this);
    m_agreementView->setObjectName(QStringLiteral("rtfLicbox"));
    m_agreementView->setAccessibleName(QStringLiteral("End User Licence Agreement"));
    placeTwips(m_agreementView, 0, 120, 5895, 3495);

    m_readButton =
        createButton(this, "rtfLicRead", QStringLiteral("I have read the agreement"), {1680, 3720, 2535, 375});
    connect(m_readButton, &QPushButton::clicked, this, &LicenceViewer::readClick);

    showStoredAgreement({});
}

void LicenceViewer::showStoredAgreement(const QString &note)
{
    // The viewer is English only, like the agreement, whatever the interface language.
    const rtf::ReadResult stored = m_agreementView->showFile(m_storedAgreement, English);
    if (!stored.ok) {
        QStringList reasons{QString::fromUtf8(kNotShown)};
        if (!note.isEmpty())
            reasons << note;
        reasons << documentFault(m_storedAgreement, stored, English);
        m_agreementView->showText(reasons.join(QStringLiteral("\n\n")));
        return;
    }
    if (!note.isEmpty())
        m_agreementView->addNote(note + QLatin1Char(' ') + QString::fromUtf8(kStoredCopyShown));
}

bool LicenceViewer::loadFile(const QString &path)
{
    const rtf::ReadResult result = m_agreementView->showFile(path, English);
    if (!result.ok) {
        showStoredAgreement(documentFault(path, result, English));
        return false;
    }
    return true;
}

void LicenceViewer::readClick() { hide(); }

} // namespace numora
