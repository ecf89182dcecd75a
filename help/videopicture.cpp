#include "help/videopicture.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace numora {

VideoPicture::VideoPicture(QWidget *parent)
    : QWidget(parent),
      m_sink(new QVideoSink(this)),
      m_frame(std::make_unique<QVideoFrame>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        // A frame the player has ended with (an invalid one) keeps the last picture shown.
        if (!frame.isValid())
            return;
        *m_frame = frame;
        update();
    });
}

VideoPicture::~VideoPicture() = default;

bool VideoPicture::hasFrame() const { return m_frame->isValid(); }

void VideoPicture::clear()
{
    *m_frame = QVideoFrame();
    update();
}

QRect VideoPicture::frameRect(const QSize &frameSize) const
{
    QRect target(QPoint(), frameSize.scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    return target;
}

void VideoPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage image = m_frame->isValid() ? m_frame->toImage() : QImage();
    if (image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frameRect(image.size()), image);
}

} // namespace numora
