/*
 * Draws lines of text items on a widget laid over its parent, placing each item on a print-zone
 * boundary and keeping every line so paintEvent() can redraw them. Each line stores the font, top,
 * height and ascent in force when it was printed, so later font changes affect only new lines. An
 * accessibility factory, installed by the first canvas constructed, exposes the joined text to
 * screen readers. printLine() and clear() send insert and remove events to keep those readers in
 * step.
 */
#include "services/textcanvas.h"

#include "assets/pictures.h"
#include "services/fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace numora {

namespace {

// What a screen reader reads of a canvas: its lines as text, one item after the other.
class AccessibleTextCanvas : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleTextCanvas(TextCanvas *canvas)
        : QAccessibleWidget(canvas, QAccessible::StaticText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The whole text is used as the name only when no accessible name was set on the widget.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return all();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // The offsets index text(): items are joined by blanks and lines by line breaks.
        return all().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(all().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The canvas has no cursor or selection, so every offset is zero.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString all() const { return static_cast<const TextCanvas *>(widget())->text(); }
};

QAccessibleInterface *canvasAccessible(const QString &className, QObject *object)
{
    // Other classes get null, leaving them to the other factories.
    if (className == QLatin1String("numora::TextCanvas") && object && object->isWidgetType())
        return new AccessibleTextCanvas(static_cast<TextCanvas *>(object));
    return nullptr;
}

} // namespace

TextCanvas::TextCanvas(QWidget *parent)
    : QWidget(parent)
{
    // The static local installs the factory only once per process, however many canvases are made.
    static const bool accessibleInstalled = (QAccessible::installFactory(canvasAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        setGeometry(parent->rect());
        // The filter lets eventFilter() follow the parent's resizes, and lower() keeps the canvas
        // beneath sibling controls.
        parent->installEventFilter(this);
        lower();
    }
}

void TextCanvas::setBackground(const QString &pictureName)
{
    m_background = pictureName;
    update();
}

void TextCanvas::printLine(const QStringList &items)
{
    Line line;
    line.font = printFont();
    const QFontMetrics metrics(line.font, this);
    line.height = numora::lineHeight(line.font, this);
    // A line lower than the font's ascent and descent gives up the room above the capitals,
    // so that the descenders stay inside it.
    line.ascent = std::min(metrics.ascent(), line.height - metrics.descent());
    // Lines stack by their own heights, so a line printed in a larger font pushes every later line
    // down.
    line.top = m_lines.isEmpty() ? 0 : m_lines.last().top + m_lines.last().height;

    const int zone = zoneWidth(line.font);
    int x = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // The next zone boundary at or after the previous item's end, past its start.
            const int previous = line.xs.last();
            const int end = previous + metrics.horizontalAdvance(items[i - 1]);
            // With a zone of 140 px, a first item 150 px wide ends at 150. That gives max(2, 1) =
            // 2, so the next item starts at 280. An empty item at 0 gives max(0, 1) = 1, so the
            // next item still moves to 140.
            const int boundary = std::max((end + zone - 1) / zone, previous / zone + 1);
            x = boundary * zone;
        }
        line.xs.append(x);
    }
    line.items = items;
    // The insert event carries only what this line adds to text(), including the line break before
    // it.
    const int before = int(text().size());
    m_lines.append(line);
    update();
    if (QAccessible::isActive()) {
        const QString all = text();
        QAccessibleTextInsertEvent event(this, before, all.mid(before));
        QAccessible::updateAccessibility(&event);
    }
}

void TextCanvas::clear()
{
    // The old text is kept only when accessibility is active; an empty text sends no remove event.
    const QString was = QAccessible::isActive() ? text() : QString();
    m_lines.clear();
    update();
    if (!was.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, 0, was);
        QAccessible::updateAccessibility(&event);
    }
}

QString TextCanvas::text() const
{
    QStringList lines;
    for (const Line &line : m_lines)
        lines.append(line.items.join(QLatin1Char(' ')));
    return lines.join(QLatin1Char('\n'));
}

void TextCanvas::setFontSize(qreal pointSize) { m_pointSize = pointSize; }

void TextCanvas::setBold(bool bold) { m_bold = bold; }

QFont TextCanvas::printFont() const
{
    QFont f = font();
    // An unset option keeps the canvas font's own size or weight.
    if (m_pointSize)
        f.setPointSizeF(*m_pointSize);
    if (m_bold)
        f.setBold(*m_bold);
    return f;
}

QList<QStringList> TextCanvas::lines() const
{
    QList<QStringList> result;
    for (const Line &line : m_lines)
        result.append(line.items);
    return result;
}

// An out-of-range line gets a default Line: the default font and zero measures.
QFont TextCanvas::lineFont(int line) const { return m_lines.value(line).font; }

int TextCanvas::lineTop(int line) const { return m_lines.value(line).top; }

int TextCanvas::lineHeight(int line) const { return m_lines.value(line).height; }

int TextCanvas::baseline(int line) const
{
    const Line l = m_lines.value(line);
    return l.top + l.ascent;
}

// A missing line or item gives -1.
int TextCanvas::itemX(int line, int item) const { return m_lines.value(line).xs.value(item, -1); }

int TextCanvas::zoneWidth(const QFont &font) const
{
    // The minimum of 1 keeps the zone divisions in printLine() from dividing by zero.
    return std::max(1, kZoneChars * QFontMetrics(font, this).averageCharWidth());
}

void TextCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_background.isEmpty())
        drawPicture(painter, QPoint(0, 0), m_background);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const Line &line : m_lines) {
        painter.setFont(line.font);
        for (qsizetype i = 0; i < line.items.size(); ++i)
            painter.drawText(line.xs[i], line.top + line.ascent, line.items[i]);
    }
}

bool TextCanvas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace numora
