#include "program_fixture.h"

#include "engine/lottery.h"
#include "screens/displaywindow.h"
#include "screens/oddswindow.h"
#include "screens/selectionscreen.h"
#include "services/textcanvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>

using namespace numora;
namespace names = numora::names;

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A control that shows a text of its own, enabled (a greyed-out control is an inactive one,
// which the contrast rule leaves out).
bool showsText(const QWidget *w)
{
    if (!w->isEnabled())
        return false;
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() && !label->text().trimmed().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().trimmed().isEmpty();
    if (auto *frame = qobject_cast<const QGroupBox *>(w))
        return !frame->title().isEmpty();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->text().isEmpty();
    if (auto *view = qobject_cast<const QTextEdit *>(w))
        return !view->document()->isEmpty();
    if (auto *canvas = qobject_cast<const TextCanvas *>(w))
        return canvas->lineCount() > 0;
    return false;
}

// Draws every text of the window in a transparent colour: its palettes' text roles, and the
// colours a document gives its own characters.
void hideTexts(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        QPalette p = w->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (auto role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                  QPalette::HighlightedText, QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited})
                p.setColor(group, role, Qt::transparent);
        }
        w->setPalette(p);
        if (auto *view = qobject_cast<QTextEdit *>(w)) {
            QTextCursor all(view->document());
            all.select(QTextCursor::Document);
            QTextCharFormat clear;
            clear.setForeground(QColor(Qt::transparent));
            all.mergeCharFormat(clear);
        }
    }
}

// The control drawn at `at` of `parent`: the topmost shown child there, whether or not it takes
// the mouse.
QWidget *drawnAt(QWidget *parent, QPoint at)
{
    const QObjectList &children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto *child = qobject_cast<QWidget *>(*it);
        if (child && !child->isWindow() && child->isVisible() && child->geometry().contains(at))
            return drawnAt(child, at - child->pos());
    }
    return parent;
}

QImage image(QWidget *window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct TextContrast
{
    QString control;
    double ratio;
};

// The contrast of every text-bearing control of `window` as it is drawn: the window is grabbed
// with its texts and without them; the pixels that differ are a control's text, the same
// pixels of the second picture what lies behind it. A control's ratio is between its text's
// colour (its pixel that stands out most) and the pixel behind it that comes closest to it; a
// text that leaves no pixel at all is 1:1. Changes the window's colours for good.
QList<TextContrast> textContrasts(QWidget *window)
{
    QCoreApplication::processEvents();
    const QImage with = image(window);
    hideTexts(window);
    const QImage without = image(window);
    const qreal ratio = with.devicePixelRatio();

    struct Pixels
    {
        QList<std::pair<QRgb, QRgb>> shown; // text, behind
    };
    std::map<QWidget *, Pixels> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisibleTo(window) && showsText(w))
            texts[w];
    }
    if (showsText(window))
        texts[window];
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb text = with.pixel(x, y), behind = without.pixel(x, y);
            if (text == behind)
                continue;
            const QPoint at(int(x / ratio), int(y / ratio));
            QWidget *w = drawnAt(window, at);
            if (qobject_cast<QScrollBar *>(w))
                continue;
            while (w != window && !texts.count(w))
                w = w->parentWidget();
            if (auto it = texts.find(w); it != texts.end())
                it->second.shown.append({text, behind});
        }
    }
    QList<TextContrast> found;
    for (const auto &[w, pixels] : texts) {
        double worst = 1.0;
        if (!pixels.shown.isEmpty()) {
            QRgb colour = pixels.shown.front().first;
            double strongest = 0;
            for (const auto &[text, behind] : pixels.shown) {
                const double difference = std::abs(luminance(text) - luminance(behind));
                if (difference > strongest) {
                    strongest = difference;
                    colour = text;
                }
            }
            worst = 1e9;
            for (const auto &[text, behind] : pixels.shown)
                worst = std::min(worst, contrast(colour, behind));
        }
        found.append({w == window ? window->objectName() : w->objectName(), worst});
    }
    return found;
}

QPalette darkPalette()
{
    // GNOME's dark style as Qt takes it from GTK.
    QPalette p(QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::ToolTipText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x90));
    return p;
}

QPalette highContrastPalette()
{
    // White on black with yellow marks, as the inverse high-contrast styles have it.
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, Qt::yellow);
    p.setColor(QPalette::ToolTipBase, Qt::black);
    p.setColor(QPalette::ToolTipText, Qt::white);
    return p;
}

struct Theme
{
    const char *name;
    const char *testName;
    std::function<QPalette()> palette;
};

void PrintTo(const Theme &theme, std::ostream *out) { *out << theme.name; }

// One state of the program that shows texts: makes it, returns the window to measure.
struct Scene
{
    const char *name;
    std::function<QWidget *()> show;
};

void pickAll(engine::LottKind kind)
{
    for (int n = 1; n <= engine::completionTarget(kind); ++n) {
        engine::lucky(kind).numClicked = static_cast<std::uint8_t>(n * 3);
        engine::addLuckyNumber(kind);
    }
    engine::lucky(kind).entryState = engine::EntryState::HandedOver;
}

} // namespace

class ContrastTest : public ProgramTest, public ::testing::WithParamInterface<Theme>
{
protected:
    void SetUp() override
    {
        m_palette = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        QApplication::setPalette(m_palette);
    }

    // Numbers entered on an entry screen until its set is complete.
    QWidget *enteredScreen(const QString &name, engine::LottKind kind)
    {
        QWidget *screen = forms().show(name);
        for (int n = 1; n <= engine::completionTarget(kind); ++n)
            click(name, QStringLiteral("btnS%1").arg(n * 5));
        return screen;
    }
    QWidget *selectionScreen(engine::LottKind kind)
    {
        pickAll(kind);
        return forms().show(names::lotteryWindows(kind).selections);
    }
    // Twenty tickets shown.
    QWidget *displayWindow(engine::LottKind kind, const char *twenty)
    {
        const QString screen = names::lotteryWindows(kind).selections;
        selectionScreen(kind);
        click(screen, QString::fromLatin1(twenty));
        click(screen, QStringLiteral("disSel"));
        return forms().form(names::lotteryWindows(kind).display);
    }
    QWidget *odds(int drawn, int balls)
    {
        showOdds(drawn, balls);
        return forms().form(names::Odds);
    }

    QPalette m_palette;
};

// Every text of every window of the program, in each state that shows texts, stands out from
// what lies behind it by at least 4.5:1, whatever the colours of the desktop: the windows draw
// their texts over their own pictures and white boxes.
TEST_P(ContrastTest, EveryTextStandsOutFromWhatLiesBehindIt)
{
    const Scene scenes[] = {
        {"main window", [] { return forms().form(names::MainWindow); }},
        {"6/49 entry", [this] { return enteredScreen(names::Entry649, engine::LottKind::SixFortyNine); }},
        {"Super 7 entry", [this] { return enteredScreen(names::EntryS7, engine::LottKind::SuperSeven); }},
        {"custom entry", [this] { return enteredScreen(names::EntryCst, engine::LottKind::Custom); }},
        {"6/49 selections", [this] { return selectionScreen(engine::LottKind::SixFortyNine); }},
        {"Super 7 selections", [this] { return selectionScreen(engine::LottKind::SuperSeven); }},
        {"custom selections", [this] { return selectionScreen(engine::LottKind::Custom); }},
        {"6/49 tickets", [this] { return displayWindow(engine::LottKind::SixFortyNine, "optSel20"); }},
        {"Super 7 tickets", [this] { return displayWindow(engine::LottKind::SuperSeven, "opSel20"); }},
        {"custom tickets", [this] { return displayWindow(engine::LottKind::Custom, "opSel20"); }},
        {"odds of 6/49", [this] { return odds(6, 49); }},
        {"odds of 8/80", [this] { return odds(8, 80); }},
        {"custom settings", [] { return forms().show(names::LottSet); }},
        {"help", [] { return forms().show(names::Help); }},
        {"agreement", [] { return forms().show(names::Licence); }},
        {"about", [] { return forms().show(names::About); }},
        {"splash", [] { return forms().show(names::Splash); }},
    };
    for (const Scene &scene : scenes) {
        engine::resetState();
        engine::state().cst = {8, 80, 8, 0, engine::CustomSession::Chosen};
        QWidget *window = scene.show();
        ASSERT_NE(window, nullptr) << scene.name;
        double lowest = 1e9;
        const QList<TextContrast> found = textContrasts(window);
        EXPECT_FALSE(found.isEmpty()) << scene.name << " shows no text";
        for (const TextContrast &text : found) {
            lowest = std::min(lowest, text.ratio);
            EXPECT_GE(text.ratio, 4.5) << GetParam().name << " colours, " << scene.name << ": "
                                       << text.control.toStdString() << " at " << text.ratio << ":1";
        }
        std::cout << GetParam().name << ", " << scene.name << ": lowest " << lowest << ":1\n";
        // The next scene starts from a program just started, its colours untouched.
        forms().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms().show(names::MainWindow);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ContrastTest,
                         ::testing::Values(Theme{"light", "Light", [] { return QApplication::palette(); }},
                                           Theme{"dark", "Dark", darkPalette},
                                           Theme{"high-contrast", "HighContrast", highContrastPalette}),
                         [](const auto &row) { return std::string(row.param.testName); });
