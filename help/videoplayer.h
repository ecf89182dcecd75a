#pragma once

#include <QObject>
#include <QString>

class QMediaPlayer;

namespace numora {

class VideoPicture;

// What the video window asks of a media player: a file, opened, played into a surface, closed,
// and an error code that stays NoError while all is well. Tests put a double of their own in.
class VideoPlayer : public QObject
{
    Q_OBJECT
public:
    enum Error
    {
        NoError = 0,
        FileMissing,
        FileUnreadable,
        NotPlayable,
        NoDevice
    };
    Q_ENUM(Error)

    using QObject::QObject;

    virtual void setFileName(const QString &path) { m_fileName = path; }
    virtual QString fileName() const { return m_fileName; }
    // Opens the file; a file that is missing or unreadable, or no player on the system, sets the
    // error at once.
    virtual void open() = 0;
    virtual void play() = 0;
    // Where the frames go: the picture, through its sink or into its native window, as the
    // player draws.
    virtual void setDisplay(VideoPicture *picture) = 0;
    // Stops and lets go of the file; nothing is reported after it.
    virtual void close() = 0;
    virtual Error error() const { return m_error; }

    // Whether a file can be given to a player at all: NoError, FileMissing or FileUnreadable.
    static Error checkFile(const QString &path);

signals:
    // The player failed after open() and play() returned (the error is set by then); emitted at
    // most once per open().
    void failed();

protected:
    // Sets the error and emits failed(), for the first failure of an open file only: a player
    // may report one fault several times over (GStreamer does).
    void fail(Error error);

    QString m_fileName;
    Error m_error = NoError;
    bool m_open = false;
};

// The real player: Qt Multimedia (GStreamer on Linux), without sound output of its own.
class MediaPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    void open() override;
    void play() override;
    void setDisplay(VideoPicture *picture) override;
    void close() override;

    QMediaPlayer *mediaPlayer() const { return m_player; }

private:
    QMediaPlayer *m_player;
};

// The system's own player: Windows' media control interface on Windows, MediaPlayer elsewhere.
VideoPlayer *createVideoPlayer();

} // namespace numora
