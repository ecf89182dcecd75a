#include "screens/selectionscreen.h"

#include "engine/generator.h"
#include "language/language.h"
#include "services/controls.h"
#include "screens/displaywindow.h"
#include "services/names.h"
#include "screens/numbertext.h"
#include "services/geometry.h"
#include "services/messages.h"
#include "services/printer.h"
#include "services/program.h"
#include "services/textcanvas.h"
#include "services/windowsetup.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace numora {

using engine::LottKind;

namespace {

// Where a selections screen's frame, options, buttons and skew label stand.
struct Layout
{
    TwipsRect frame;
    TwipsRect options[3];
    TwipsRect printButton;
    TwipsRect displayButton;
    TwipsRect closeButton;
    TwipsRect skewLabel;
};

constexpr Layout k649Layout{
    .frame = {1080, 360, 1815, 1695},
    .options = {{480, 360, 975, 255}, {480, 720, 1095, 375}, {480, 1200, 1095, 255}},
    .printButton = {1440, 2760, 1095, 495},
    .displayButton = {240, 2760, 1095, 495},
    .closeButton = {2640, 2760, 1095, 495},
    .skewLabel = {600, 2280, 2775, 255},
};
// Super 7's, which the custom lottery's screen shares.
constexpr Layout kSevenLayout{
    .frame = {1080, 360, 1815, 1935},
    .options = {{360, 360, 1215, 375}, {360, 840, 975, 375}, {360, 1320, 1095, 375}},
    .printButton = {1440, 3000, 1095, 495},
    .displayButton = {240, 3000, 1095, 495},
    .closeButton = {2640, 3000, 1095, 495},
    .skewLabel = {600, 2520, 2775, 255},
};

struct Variant
{
    WindowDesign window;
    const char *frameName;
    const char *frameCaption;
    const char *frameTip;
    const char *optionPrefix;
    const char *skewLabelName;
    const char *picture;
    Layout layout;
};

const Variant &variant(LottKind kind)
{
    static const Variant variants[] = {
        {{"Number of 649 selections and Print", "icon-649", 3975, 3495},
         "fraSelections",
         "Number of Selections",
         "Number of tickets to generate",
         "optSel",
         "lblSkewInfo",
         "selections-blue",
         k649Layout},
        {{"Super 7 selections and print", "icon-s7", 3975, 3735},
         "fraSelectionsS7",
         "Number of selections",
         nullptr,
         "opSel",
         "lblSkewInfo_S7",
         "selections-blue",
         kSevenLayout},
        {{"Custom lottery selections and print", "icon-cst", 3975, 3735},
         "fraSelectionsS7",
         "Number of selections",
         nullptr,
         "opSel",
         "lblSkewInfo_Cst",
         "selections-lilac",
         kSevenLayout},
    };
    return variants[engine::index(kind)];
}

constexpr int kCounts[3] = {5, 10, 20};

// The display window shrinks for five or ten selections to this share of its outer height,
// plus a fixed extra; twenty keep the designed height.
constexpr double kFiveHeightShare = 0.27;
constexpr double kTenHeightShare = 0.51;
constexpr int kShrunkHeightExtraTwips = 260;

// Captions of five, ten, twenty, Show, Print and Close by language.
constexpr PerLanguage<std::array<const char *, 6>> kCaptions{{
    {"Five", "Ten", "Twenty", "Show", "Print", "Close"},
    {"Cinq", "Dizaine", "Vingt", "Apparat", "Empreinte", "Fermer"},
    // "Kattun" is the German Print caption the program has always shown.
    {"Fünf", "Zehn", "Zwanzig", "Ausstellung", "Kattun", "Schliesse"},
    {"5", "10", "20", "Indica", "Stampa", "Chiude"},
    {"Cinco", "Diez", "Veinte", "Exposición", "Tirar", "Cerrar"},
}};

// The box that reports a page the printer did not take by language: its sentence, its title
// and how to keep the tickets before the program ends.
constexpr PerLanguage<std::array<const char *, 3>> kNotPrinted{{
    {"Your selections were not printed.", "Print",
     "Before you press OK, you can keep your tickets: right-click the display window and "
     "choose \"Save as PDF...\" or \"Copy\"."},
    {"Vos grilles n’ont pas été imprimées.", "Impression",
     "Avant d’appuyer sur OK, vous pouvez conserver vos grilles : cliquez avec le bouton droit "
     "dans la fenêtre d’affichage et choisissez « Enregistrer en PDF... » ou « Copier »."},
    {"Ihre Tippreihen wurden nicht gedruckt.", "Drucken",
     "Bevor Sie auf OK klicken, können Sie Ihre Tippreihen sichern: Klicken Sie mit der rechten "
     "Maustaste in das Anzeigefenster und wählen Sie „Als PDF speichern...“ oder „Kopieren“."},
    {"Le combinazioni non sono state stampate.", "Stampa",
     "Prima di premere OK è possibile conservare le combinazioni: fare clic con il tasto destro "
     "nella finestra di visualizzazione e scegliere «Salva come PDF...» o «Copia»."},
    {"Sus combinaciones no se han impreso.", "Impresión",
     "Antes de pulsar OK, puede conservar sus combinaciones: haga clic con el botón derecho en "
     "la ventana de visualización y elija «Guardar como PDF...» o «Copiar»."},
}};

} // namespace

SelectionScreen::SelectionScreen(LottKind kind, QWidget *parent)
    : Form(parent, fixedSingleFlags()),
      m_kind(kind)
{
    const Variant &v = variant(kind);
    setUpWindow(this, v.window);
    createBackground(this, QString::fromLatin1(v.picture));

    m_frame = new FrameBox(QString::fromUtf8(v.frameCaption), this);
    m_frame->setObjectName(QString::fromLatin1(v.frameName));
    placeTwips(m_frame, v.layout.frame);
    if (v.frameTip)
        m_frame->setToolTip(QString::fromUtf8(v.frameTip));

    const char *optionCaptions[3] = {"Five", "Ten", "Twenty"};
    for (int i = 0; i < 3; ++i) {
        auto *option = new OptionButton(QString::fromLatin1(optionCaptions[i]), m_frame);
        option->setObjectName(QString::fromLatin1(v.optionPrefix) + QString::number(kCounts[i]));
        placeTwips(option, v.layout.options[i]);
        const int count = kCounts[i];
        connect(option, &QRadioButton::clicked, this, [this, count] { optionClicked(count); });
        m_options[i] = option;
    }

    m_printButton = createButton(this, "prnSel", QStringLiteral("Print"), v.layout.printButton);
    m_displayButton = createButton(this, "disSel", QStringLiteral("Show"), v.layout.displayButton);
    m_closeButton = createButton(this, "cmdClose", QStringLiteral("Close"), v.layout.closeButton);

    m_skewLabel = new QLabel(QStringLiteral("Percent chance of lucky numbers="), this);
    m_skewLabel->setObjectName(QString::fromLatin1(v.skewLabelName));
    placeTwips(m_skewLabel, v.layout.skewLabel);

    setTabOrder(m_options[0], m_options[1]);
    setTabOrder(m_options[1], m_options[2]);
    setTabOrder(m_options[2], m_printButton);
    setTabOrder(m_printButton, m_displayButton);
    setTabOrder(m_displayButton, m_closeButton);

    connect(m_displayButton, &QPushButton::clicked, this, &SelectionScreen::displayClick);
    connect(m_printButton, &QPushButton::clicked, this, &SelectionScreen::printClick);
    connect(m_closeButton, &QPushButton::clicked, this, &SelectionScreen::closeClick);
}

void SelectionScreen::load()
{
    if (m_kind == LottKind::Custom) {
        setWindowTitle(QStringLiteral("Custom lottery "));
        forms().unload(names::EntryCst);
    }
    if (engine::lucky(m_kind).quickPick == 1) {
        engine::setSkewPercent(m_kind, 0);
        m_skewLabel->setText(QStringLiteral("Quick Pick sets no lucky numbers=")
                             + leadingBlankText(engine::skewPercent(m_kind)));
    } else {
        m_skewLabel->setText(QStringLiteral("Percent chance of lucky numbers=")
                             + leadingBlankText(engine::skewPercent(m_kind)));
    }
    applyLanguageCaptions();
}

void SelectionScreen::applyLanguageCaptions()
{
    const auto *captions = kCaptions.find(interfaceLanguage());
    if (!captions)
        return;
    QAbstractButton *controls[6] = {m_options[0],    m_options[1],  m_options[2],
                                    m_displayButton, m_printButton, m_closeButton};
    for (int i = 0; i < 6; ++i)
        controls[i]->setText(QString::fromUtf8((*captions)[i]));
}

void SelectionScreen::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (m_shownOnce)
        return;
    // The five option is first in the tab order: it takes the focus and with it the selection.
    m_shownOnce = true;
    m_options[0]->setFocus(Qt::OtherFocusReason);
    if (!m_options[0]->isChecked())
        m_options[0]->click();
}

void SelectionScreen::optionClicked(int count)
{
    engine::selections(m_kind).ticketCount = static_cast<std::uint8_t>(count);
}

void SelectionScreen::displayClick()
{
    m_displayButton->setEnabled(false);
    forms().show(names::lotteryWindows(m_kind).display);
    engine::selections(m_kind).output = engine::SelectionsOutput::Show;
    outputSelections();
}

void SelectionScreen::printClick()
{
    m_displayButton->setEnabled(false);
    m_printButton->setEnabled(false);
    forms().show(names::lotteryWindows(m_kind).display);
    engine::selections(m_kind).output = engine::SelectionsOutput::Print;
    outputSelections();
}

void SelectionScreen::closeClick()
{
#ifdef _WIN32
    // Earlier versions installed under fixed paths: start the first uninstaller found.
    if (m_kind == LottKind::Custom) {
        const char *paths[] = {
            "C:\\Program Files\\Corvane Numora 1.0\\Uninstal.exe",
            "C:\\Program Files\\Corvane Numora 1.1\\Uninstal.exe",
            "C:\\Program Files\\Corvane Numora 1.2\\Uninstal.exe",
            "C:\\Program Files\\Corvane Numora 1.4\\Uninstal.exe",
        };
        for (const char *path : paths) {
            const QString uninstaller = QString::fromLatin1(path);
            if (QFileInfo::exists(uninstaller)) {
                QProcess::startDetached(uninstaller, {});
                messages().show(QStringLiteral("You should restart windows before running Numora after deinstall."));
                program().end();
                return;
            }
        }
    }
#endif
    program().end();
}

DisplayWindow *SelectionScreen::display() const
{
    return forms().form<DisplayWindow>(names::lotteryWindows(m_kind).display);
}

void SelectionScreen::setUpDisplay()
{
    DisplayWindow *window = display();
    if (!window)
        return;
    const int outer = outerHeightTwips(window);
    switch (engine::selections(m_kind).ticketCount) {
    case 5:
        setOuterHeightTwips(window, static_cast<int>(std::floor(outer * kFiveHeightShare)) + kShrunkHeightExtraTwips);
        break;
    case 10:
        setOuterHeightTwips(window, static_cast<int>(std::floor(outer * kTenHeightShare)) + kShrunkHeightExtraTwips);
        break;
    default: break;
    }
}

bool SelectionScreen::generate()
{
    const engine::GenResult result = engine::generateSelections(m_kind, [this] { setUpDisplay(); });
    if (result == engine::GenResult::PickExceedsBalls) {
        // The text is the program's own, "cmdClose" included.
        messages().show(QStringLiteral("Pick is greater than the number of balls, Numora will cmdClose"));
        closeClick();
        return false;
    }
    if (m_kind == LottKind::Custom) {
        setWindowTitle(customLotteryCaption(engine::drawnOf(m_kind), engine::ballsOf(m_kind)));
    }
    return true;
}

QString SelectionScreen::selectionLine(int i) const
{
    // Each lottery's lines carry its own number of balls drawn.
    const auto &row = engine::selections(m_kind).sel[i];
    QString line;
    for (int j = 1; j <= engine::drawnOf(m_kind); ++j)
        line += leadingBlankText(row[j]) + QLatin1Char(' ');
    return line;
}

void SelectionScreen::outputSelections()
{
    for (OptionButton *option : m_options)
        option->setEnabled(false);
    if (engine::generatedFlag(m_kind) == 0) {
        if (!generate())
            return;
        const int count = engine::selections(m_kind).ticketCount;
        if (DisplayWindow *window = display()) {
            for (int i = 1; i <= count; ++i) {
                window->canvas()->setFontSize(10);
                window->canvas()->setBold(true);
                window->canvas()->printLine({selectionLine(i)});
            }
        }
    }
    if (engine::selections(m_kind).output == engine::SelectionsOutput::Print)
        printSelections();
}

QStringList SelectionScreen::pageLines() const
{
    QStringList selections;
    for (int i = 1; i <= engine::selections(m_kind).ticketCount; ++i)
        selections << selectionLine(i);
    return DisplayWindow::page(m_kind, selections);
}

void SelectionScreen::reportNotPrinted(const QString &reason)
{
    const auto &box = inForce(kNotPrinted);
    // The box blocks this screen alone and the program's other windows wait for it, but the
    // display window stays usable: its lines can still be saved or copied before the end.
    const QString displayName = names::lotteryWindows(m_kind).display;
    QList<QPointer<QWidget>> waiting;
    for (const QString &name : forms().loadedNewestFirst()) {
        QWidget *window = forms().form(name);
        if (!window || name == displayName || window == this || !window->isEnabled())
            continue;
        window->setEnabled(false);
        waiting.append(window);
    }
    messages().show(QString::fromUtf8(box[0]) + QStringLiteral("\n\n") + reason + QStringLiteral("\n\n")
                        + QString::fromUtf8(box[2]),
                    MsgButtons::Ok, QString::fromUtf8(box[1]), MsgIcon::Critical, this);
    for (const QPointer<QWidget> &window : waiting) {
        if (window)
            window->setEnabled(true);
    }
}

bool SelectionScreen::confirmPrinterOn()
{
    return messages().show(QStringLiteral("Is the printer on?"), MsgButtons::OkCancel, QStringLiteral("Print"))
        != MsgAnswer::Cancel;
}

void SelectionScreen::printSelections()
{
    if (confirmPrinterOn()) {
        if (engine::generatedFlag(m_kind) == 0 && !generate())
            return;
        for (const QString &line : pageLines())
            printer().printLine(line);
        const PrintResult result = printer().endDoc();
        if (!result.ok)
            reportNotPrinted(result.error);
    } else {
        messages().show(QStringLiteral("The Printer was not ready, Close Numora"), MsgButtons::OkCancel,
                        QStringLiteral("Printer not ready"));
    }
    closeClick();
}

} // namespace numora
