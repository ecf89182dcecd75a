#include "about/about.h"

#include "numora/version.h"

#include "assets/pictures.h"
#include "about/infowindows.h"
#include "about/licenceviewer.h"
#include "services/platform.h"
#include "services/controls.h"
#include "services/names.h"
#include "services/geometry.h"
#include "services/messages.h"
#include "services/programfolder.h"
#include "services/windowsetup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace numora {

namespace {

const QString kSysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSysInfoLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kSysInfoUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace

About::About(QWidget *parent)
    : Form(parent, fixedDialogFlags())
{
    setUpWindow(this,
                {.title = QStringLiteral("About Numora"),
                 .icon = QStringLiteral("icon-numora"),
                 .clientWidth = 6015,
                 .clientHeight = 6135});

    createPictures();
    createLabels();
    createButtons();
}

void About::createPictures()
{
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("picIcon"));
    m_icon->setPixmap(icon(QStringLiteral("icon-numora")).pixmap(32, 32));
    m_icon->setAccessibleName(QStringLiteral("Numora icon"));
    placeTwips(m_icon, 240, 240, 480, 480);

    // The title picture, shrunk to the room between the version and the description.
    m_titlePicture = new QLabel(this);
    m_titlePicture->setObjectName(QStringLiteral("Picture1"));
    m_titlePicture->setPixmap(picture(QStringLiteral("title")));
    m_titlePicture->setScaledContents(true);
    m_titlePicture->setAccessibleName(QStringLiteral("Numora"));
    placeTwips(m_titlePicture, 1230, 1320, 3555, 2340);
}

void About::createLabels()
{
    auto label = [this](auto *l, const char *name, const QString &text, int left, int top, int width, int height) {
        l->setParent(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setText(text);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeTwips(l, left, top, width, height);
        return l;
    };
    m_title = label(
        new QLabel, "lblTitle",
        QStringLiteral("<b style=\"font-size:12pt\">%1</b><br>%2").arg(kProductName, kRightsNotice.toHtmlEscaped()),
        960, 180, 4815, 540);
    m_title->setTextFormat(Qt::RichText);
    m_version = label(new PictureLabel, "lblVersion",
                      QStringLiteral("V  ") + QLatin1String(kVersion) + QStringLiteral(" Internet Edition.\n")
                          + kDistributorCredit + '.',
                      960, 780, 4815, 480);
    m_description = label(new ClickLabel, "lblDescription",
                          QStringLiteral("Numora is yours to use for your own amusement under the terms of its End "
                                         "User Licence Agreement. Click here to read it."),
                          240, 3720, 5535, 480);
    m_description->setCursor(Qt::PointingHandCursor);
    // "gauranteed" and "redistrbuted" are spelt as the program has always shown them.
    m_disclaimer = label(new PictureLabel, "lblDisclaimer",
                         QStringLiteral("For amusement only, the author does not endorse lotteries. Winnings are "
                                        "not gauranteed and an advantage is not implied. Selections may not be "
                                        "published or redistrbuted by the purchaser."),
                         240, 5160, 4080, 840);

    m_separator = new QWidget(this);
    m_separator->setObjectName(QStringLiteral("Line1"));
    m_separator->setAutoFillBackground(true);
    QPalette white = m_separator->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_separator->setPalette(white);
    m_separator->setGeometry(px(120), px(5040), px(5880 - 120), 1);

    connect(m_description, &ClickLabel::clicked, this, &About::descriptionClick);
}

void About::createButtons()
{
    m_agreementButton =
        createButton(this, "btnUela", QStringLiteral("End User Licence Agreement"), {240, 4320, 2535, 495});
    m_webSiteButton = createButton(this, "cmdCorvaneSoftware", kMakerAddress, {3240, 4320, 2535, 495});
    m_webSiteButton->setToolTip(kMakerAddress);
    m_okButton = createButton(this, "cmdOK", QStringLiteral("OK"), {4440, 5160, 1260, 375});
    m_systemInfoButton = createButton(this, "cmdSysInfo", QStringLiteral("&System Info..."), {4440, 5640, 1245, 345});
    // Enter presses the button that has the focus, as in a dialog.
    for (QPushButton *button : {m_agreementButton, m_webSiteButton, m_okButton, m_systemInfoButton})
        button->setAutoDefault(true);
    m_okButton->setDefault(true);

    setTabOrder(m_okButton, m_systemInfoButton);
    setTabOrder(m_systemInfoButton, m_agreementButton);
    setTabOrder(m_agreementButton, m_webSiteButton);

    connect(m_okButton, &QPushButton::clicked, this, &About::okClick);
    connect(m_systemInfoButton, &QPushButton::clicked, this, &About::systemInfoClick);
    connect(m_agreementButton, &QPushButton::clicked, this, &About::agreementButtonClick);
    connect(m_webSiteButton, &QPushButton::clicked, this, &About::webSiteClick);
}

void About::load()
{
    // Owned by the main window: kept out of the task bar and centred on it.
    if (forms().isLoaded(names::MainWindow)) {
        QWidget *owner = forms().form(names::MainWindow);
        setParent(owner, windowFlags());
        centreWindow(this, owner);
    } else {
        centreWindow(this);
    }
    m_okButton->setFocus();
}

void About::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        m_okButton->click();
        return;
    default: Form::keyPressEvent(event);
    }
}

void About::okClick() { forms().unload(this); }

void About::systemInfoClick() { startSystemInfo(); }

void About::agreementButtonClick() { showAgreement(); }

void About::descriptionClick() { showAgreement(); }

void About::showAgreement()
{
    forms().show(names::Licence);
    if (auto *viewer = forms().form<LicenceViewer>(names::Licence))
        viewer->loadFile(programFile(kAgreementFile));
}

void About::webSiteClick() { shell().openAddress(QUrl(kMakerAddress)); }

void startSystemInfo()
{
    // A value of another type reads as an empty path, which no program starts from.
    QString sysInfoPath;
    if (const std::optional<QString> path = keyValue(kHKeyLocalMachine, kSysInfoKey, QStringLiteral("PATH"))) {
        sysInfoPath = *path;
    } else {
        const std::optional<QString> folder =
            keyValue(kHKeyLocalMachine, kSysInfoLocationKey, QStringLiteral("MSINFO"));
        if (!folder || !shell().fileExists(*folder + QStringLiteral("\\MSINFO32.EXE"))) {
            // Where no registry names it, the desktop's own system information program.
            if (!startDesktopSysInfo())
                messages().show(kSysInfoUnavailable);
            return;
        }
        sysInfoPath = *folder + QStringLiteral("\\MSINFO32.EXE");
    }
    if (!shell().startProgram(sysInfoPath, {}))
        messages().show(kSysInfoUnavailable);
}

} // namespace numora
