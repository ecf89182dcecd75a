#include "help/videowindow.h"

#include "help/videoplayer.h"
#include "services/geometry.h"
#include "services/memory.h"
#include "services/messages.h"
#include "services/programfolder.h"
#include "services/windowsetup.h"

#include <QCloseEvent>

namespace numora {

VideoWindow::VideoWindow(VideoPlayer *player, QWidget *parent)
    : Form(parent, fixedDialogFlags()),
      m_videoPlayer(player ? player : createVideoPlayer())
{
    // No text of its own: the window keeps the application's font.
    setUpWindow(this,
                {.title = QStringLiteral("Numora Help Video Player"),
                 .clientWidth = 5310,
                 .clientHeight = 5865,
                 .font = std::nullopt});

    m_videoPicture = new VideoPicture(this);
    m_videoPicture->setObjectName(QStringLiteral("picVideo"));
    m_videoPicture->setAccessibleName(QStringLiteral("Help video"));
    placeTwips(m_videoPicture, 120, 120, 5055, 5535);

    // No player buttons: playback is driven by the window alone.
    m_videoPlayer->setParent(this);
    m_videoPlayer->setObjectName(QStringLiteral("mmcVideo"));
    // Queued, so that the box never opens inside the player's own notification.
    connect(m_videoPlayer, &VideoPlayer::failed, this, &VideoWindow::reportFailure, Qt::QueuedConnection);
}

VideoWindow::~VideoWindow()
{
    releasePlayer();
    // The player and its surface go before the window, so that their memory is free to release.
    delete m_videoPlayer;
    delete m_videoPicture;
    // Each opening plays on fresh GStreamer threads, and glibc serves every thread from one of
    // up to eight arenas per core; what a pipeline frees stays with its arena, so without this
    // the program grew by about 0.7 MB with every opening although nothing is kept. Again as the
    // next one loads: by then the old pipeline's threads have ended and handed back the blocks
    // they still cached.
    releaseFreedMemory();
}

void VideoWindow::load()
{
    releaseFreedMemory();
    m_videoPlayer->setFileName(programFile(kVideoFile));
    m_videoPlayer->open();
    m_videoPlayer->play();
    m_videoPlayer->setDisplay(m_videoPicture);
    if (m_videoPlayer->error() != VideoPlayer::NoError)
        reportFailure();
}

void VideoWindow::closeEvent(QCloseEvent *event)
{
    releasePlayer();
    Form::closeEvent(event);
}

void VideoWindow::releasePlayer()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_videoPlayer->close();
    m_videoPicture->clear();
}

void VideoWindow::reportFailure()
{
    // Once per opening, whether the player failed at once or later on.
    if (m_reported || m_unloaded)
        return;
    m_reported = true;
    messages().show(kFailureText, MsgButtons::Ok, {}, MsgIcon::Critical);
}

} // namespace numora
