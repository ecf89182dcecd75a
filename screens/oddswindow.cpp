#include "screens/oddswindow.h"

#include "language/language.h"
#include "services/names.h"
#include "services/geometry.h"
#include "services/textcanvas.h"
#include "services/windowsetup.h"

#include <QPushButton>

namespace numora {

OddsWindow::OddsWindow(QWidget *parent)
    : Form(parent, fixedSingleFlags())
{
    setUpWindow(this, {.title = QStringLiteral("Odds of lotteries"), .clientWidth = 5430, .clientHeight = 3270});

    m_canvas = new TextCanvas(this);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->setFont(font());

    m_close = createButton(this, "cmdOddsLottClose", QStringLiteral("Close"), {4440, 120, 855, 375});
    connect(m_close, &QPushButton::clicked, this, &OddsWindow::closeClick);
}

void OddsWindow::load()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void OddsWindow::showReport(const engine::OddsReport &report)
{
    m_canvas->clear();
    for (const auto &line : report.lines) {
        QStringList items;
        for (const std::string &field : line)
            items << QString::fromStdString(field);
        m_canvas->printLine(items);
    }
    setWindowTitle(QString::fromStdString(report.caption));
}

void OddsWindow::closeClick() { hide(); }

void showOdds(int drawn, int balls)
{
    // The report stores English back where no language was chosen yet.
    const engine::OddsReport report = engine::oddsReport(drawn, balls, engine::state().interfaceLanguage);
    forms().show(names::Odds);
    if (auto *window = forms().form<OddsWindow>(names::Odds))
        window->showReport(report);
}

} // namespace numora
