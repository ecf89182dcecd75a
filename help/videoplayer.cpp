#include "help/videoplayer.h"

#include "help/videopicture.h"
#ifdef Q_OS_WIN
#include "help/mciplayer.h"
#endif

#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoSink>

namespace numora {

VideoPlayer::Error VideoPlayer::checkFile(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return FileMissing;
    if (!file.isFile() || !file.isReadable())
        return FileUnreadable;
    return NoError;
}

void VideoPlayer::fail(Error error)
{
    if (!m_open || m_error != NoError)
        return;
    m_error = error;
    emit failed();
}

VideoPlayer *createVideoPlayer()
{
#ifdef Q_OS_WIN
    return new MciPlayer;
#else
    return new MediaPlayer;
#endif
}

MediaPlayer::MediaPlayer(QObject *parent)
    : VideoPlayer(parent),
      m_player(new QMediaPlayer(this))
{
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &) {
        fail(error == QMediaPlayer::AccessDeniedError ? FileUnreadable : NotPlayable);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            fail(NotPlayable);
    });
}

MediaPlayer::~MediaPlayer() { close(); }

void MediaPlayer::open()
{
    m_error = checkFile(m_fileName);
    if (m_error == NoError && !m_player->isAvailable())
        m_error = NoDevice;
    if (m_error != NoError)
        return;
    m_open = true;
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(m_fileName).absoluteFilePath()));
}

void MediaPlayer::play()
{
    if (m_open && m_error == NoError)
        m_player->play();
}

void MediaPlayer::setDisplay(VideoPicture *picture) { m_player->setVideoSink(picture->sink()); }

void MediaPlayer::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_player->stop();
    m_player->setSource(QUrl());
}

} // namespace numora
