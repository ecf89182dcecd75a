#include "screens/mainwindow.h"

#include "numora/version.h"

#include "engine/custom.h"
#include "engine/lottery.h"
#include "language/language.h"
#include "services/controls.h"
#include "services/names.h"
#include "services/geometry.h"
#include "services/messages.h"
#include "services/program.h"
#include "services/windowsetup.h"

#include <QCloseEvent>
#include <QPushButton>

namespace numora {

namespace {

struct Captions
{
    const char *custom;
    const char *help;
    const char *about;
};
constexpr PerLanguage<Captions> kCaptions{{
    {"Custom", "Help", "About"},
    {"Coutume", "Aider", "About"},
    {"Sitte", "Aufhelfe", "Labout"},
    {"Costume", "Help", "About"},
    {"Costumbre", "Ayudar", "Sobre"},
}};

struct Tip
{
    const char *title;
    const char *prompt;
};
constexpr PerLanguage<Tip> kImageTips{{
    {"Start Picking by clicking the top buttons.", "Use the buttons at the top to pick 649 or other lotteries."},
    {"Commencement cueillant à cliqueter près l' haut boutons.",
     "Utilisez les boutons à l' haut à cueillir 649 ou autre loteries."},
    {"Beginn pflücken durch Reißen die Spitze zuknöpft.",
     "Benutzen das zuknöpft am Oberteil zu pflücken 649 oder ander Lotterien."},
    {"Start Picking by clicking gli cima bottone.", "Uso gli bottone at gli cima a pick 649 o all'altra lotteria."},
    {"Poner en marcha Picking por hacer tictac el tope botoneses.",
     "Usar el botoneses a el cima a pico 649 o otras loteríasas."},
}};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : Form(parent, fixedSingleFlags())
{
    setUpWindow(this,
                {.title = QStringLiteral("Corvane Numora ") + QLatin1String(kVersion),
                 .icon = QStringLiteral("icon-numora"),
                 .clientWidth = 4920,
                 .clientHeight = 4980});

    m_lotto649Button = createButton(this, "cmd649", "649", {0, 0, 975, 375});
    m_lotto649Button->setToolTip(QStringLiteral("Click here to generate 649 numbers "));
    m_super7Button = createButton(this, "cmdS7", "Super 7", {960, 0, 975, 375});
    m_super7Button->setToolTip(QStringLiteral("Click here to pick Super 7 numbers"));
    m_customButton = createButton(this, "btnCst", "Custom", {1920, 0, 1095, 375});
    m_customButton->setToolTip(QStringLiteral("Create custom lotteries"));
    m_aboutButton = createButton(this, "cmdAbout", "About", {3000, 0, 975, 375});
    m_helpButton = createButton(this, "CmdHlp", "Help", {3960, 0, 975, 375});
    m_helpButton->setToolTip(QStringLiteral("Help for Numora"));
    setTabOrder(m_lotto649Button, m_super7Button);
    setTabOrder(m_super7Button, m_helpButton);
    setTabOrder(m_helpButton, m_customButton);
    setTabOrder(m_customButton, m_aboutButton);

    m_picture = new ClickLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    placeTwips(m_picture, 0, 360, 4920, 4755);
    m_picture->setPicture(QStringLiteral("main"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setAccessibleName(QStringLiteral("Numora: lottery balls"));
    m_picture->lower();

    connect(m_lotto649Button, &QPushButton::clicked, this, &MainWindow::lotto649Click);
    connect(m_super7Button, &QPushButton::clicked, this, &MainWindow::super7Click);
    connect(m_customButton, &QPushButton::clicked, this, &MainWindow::customClick);
    connect(m_helpButton, &QPushButton::clicked, this, &MainWindow::helpClick);
    connect(m_aboutButton, &QPushButton::clicked, this, &MainWindow::aboutClick);
    connect(m_picture, &ClickLabel::clicked, this, &MainWindow::pictureClick);
}

void MainWindow::load()
{
    applyLanguageCaptions();
    centreWindow(this);
}

void MainWindow::applyLanguageCaptions()
{
    defaultLanguageToEnglish();
    setCaptions(interfaceLanguage());
}

void MainWindow::setCaptions(Language language)
{
    const Captions *captions = kCaptions.find(language);
    if (!captions)
        return;
    m_customButton->setText(QString::fromUtf8(captions->custom));
    m_helpButton->setText(QString::fromUtf8(captions->help));
    m_aboutButton->setText(QString::fromUtf8(captions->about));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the hub ends the program at once, whatever else is open.
    event->accept();
    program().end();
}

void MainWindow::lotto649Click()
{
    if (engine::lucky(engine::LottKind::SixFortyNine).entryState == engine::EntryState::HandedOver)
        return;
    forms().show(names::Entry649);
}

void MainWindow::super7Click()
{
    if (engine::lucky(engine::LottKind::SuperSeven).entryState == engine::EntryState::HandedOver)
        return;
    forms().show(names::EntryS7);
}

void MainWindow::customClick()
{
    engine::CustomSettings &cst = engine::state().cst;
    if (cst.session == engine::CustomSession::Displayed) {
        engine::resetCustomLottery();
        for (const QString &name : {names::LottSet, names::EntryCst, names::DisplayCst, names::SelectPrnCst})
            forms().unload(name);
    }
    cst.session = engine::CustomSession::Chosen;
    if (forms().isVisible(names::EntryCst) || forms().isVisible(names::LottSet)
        || forms().isVisible(names::SelectPrnCst)) {
        messages().show(QStringLiteral("Already Custom"));
        return;
    }
    if (engine::lucky(engine::LottKind::Custom).entryState == engine::EntryState::HandedOver)
        return;
    QWidget *settings = forms().form(names::LottSet);
    if (!settings)
        return;
    settings->setEnabled(true);
    forms().show(names::LottSet);
}

void MainWindow::helpClick() { forms().show(names::Help); }

void MainWindow::aboutClick() { forms().show(names::About); }

void MainWindow::pictureClick()
{
    defaultLanguageToEnglish();
    const Tip *tip = kImageTips.find(interfaceLanguage());
    if (!tip)
        return;
    messages().show(QString::fromUtf8(tip->prompt), MsgButtons::Ok, QString::fromUtf8(tip->title));
}

} // namespace numora
