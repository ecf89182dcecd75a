/*
 * Checks the help video window against a fake player that logs each call and can fail on demand,
 * and against the real media player on bad files and on the help video. On load, the window is
 * expected to set the file from the program folder, open, play, attach its picture and then query
 * the error. Unloading the window closes the player once. A failure at open or one reported later
 * through the failed signal gives one critical box per opening. A failure after the window closes
 * gives none.
 */
#include "helpwindows_fixture.h"

#include "help/videoplayer.h"
#include "help/videowindow.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

using namespace numora;
namespace names = numora::names;

namespace {

// Records what the window asks of its player; fails when told to.
class FakePlayer : public VideoPlayer
{
public:
    // log is the test's list of calls; atOpen is the error each open sets.
    FakePlayer(QStringList *log, Error atOpen)
        : m_log(log),
          m_atOpen(atOpen)
    {}

    void setFileName(const QString &path) override
    {
        *m_log << "file " + path;
        m_file = path;
    }
    QString fileName() const override { return m_file; }
    // The error is set only here and in failLater, so error() before open reports NoError.
    void open() override
    {
        *m_log << "open";
        m_error = m_atOpen;
    }
    void play() override { *m_log << "play"; }
    void setDisplay(VideoPicture *picture) override { *m_log << "display " + picture->objectName(); }
    void close() override { *m_log << "close"; }
    // Logging the query shows when the window checks for failure: as the last step of loading.
    Error error() const override
    {
        *m_log << "error";
        return m_error;
    }

    // Stands for a failure found after play: sets the error, then signals it.
    void failLater(Error error)
    {
        m_error = error;
        emit failed();
    }

private:
    QStringList *m_log;
    Error m_atOpen;
    Error m_error = NoError;
    QString m_file;
};

// The one box expected for any player failure: critical, with only an OK button.
const ShownMessage kFailureBox{"Video player Not working properly", "Numora INET 1.6", MsgButtons::Ok,
                               MsgIcon::Critical};

class VideoWindowTest : public HelpWindowsTest
{
protected:
    void useFake(VideoPlayer::Error atOpen)
    {
        // Each window built gets its own fresh FakePlayer with the same atOpen, so a second
        // opening starts clean.
        forms().registerForm(names::Video, [this, atOpen] { return new VideoWindow(new FakePlayer(&log, atOpen)); });
    }
    // The window is expected to name its player mmcVideo.
    FakePlayer *fake() { return forms().form(names::Video)->findChild<FakePlayer *>("mmcVideo"); }
    QMediaPlayer *realPlayer()
    {
        // The MediaPlayer under that name exposes the QMediaPlayer it drives; null means the
        // window holds some other player.
        auto *player = forms().form(names::Video)->findChild<MediaPlayer *>("mmcVideo");
        return player ? player->mediaPlayer() : nullptr;
    }
    // Lets asynchronous player notifications arrive.
    static void settle(int ms) { QTest::qWait(ms); }

    QStringList log;
};

} // namespace

TEST_F(VideoWindowTest, LoadOpensAndPlaysIntoPicVideoAndUnloadClosesThePlayer)
{
    useFake(VideoPlayer::NoError);
    QWidget *video = forms().show(names::Video);
    // Play comes before the picture is attached; the path is built from kDocsDir, the program
    // folder the fixture sets.
    EXPECT_EQ(log,
              (QStringList{"file " + QDir(kDocsDir).filePath("NumoraHelpMov.avi"), "open", "play", "display picVideo",
                           "error"}));
    EXPECT_EQ(video->windowTitle(), "Numora Help Video Player");
    EXPECT_EQ(video->size(), QSize(354, 391));
    EXPECT_EQ(child(names::Video, "picVideo")->geometry(), QRect(8, 8, 337, 369));

    video->close();
    EXPECT_EQ(log.last(), "close");
    // Exactly one close, so unloading does not close the player twice.
    EXPECT_EQ(log.count("close"), 1);
    EXPECT_FALSE(forms().isLoaded(names::Video));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(VideoWindowTest, AnyFailureShowsOneCriticalBoxPerOpening)
{
    // The third case fails both at open and later, so the two routes together must still give a
    // single box.
    const struct
    {
        const char *name;
        VideoPlayer::Error atOpen;
        bool later;
    } cases[] = {
        {"at open", VideoPlayer::FileMissing, false},
        {"after play", VideoPlayer::NoError, true},
        {"at open and after play", VideoPlayer::NoDevice, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        useFake(c.atOpen);
        for (int opening = 1; opening <= 2; ++opening) {
            forms().show(names::Video);
            if (c.later) {
                // Two failures in one opening still give only one box.
                fake()->failLater(VideoPlayer::NotPlayable);
                fake()->failLater(VideoPlayer::NotPlayable);
            }
            settle(0);
            // Boxes accumulate over the two openings, one after the first and two after the
            // second, since boxes is cleared only per case.
            EXPECT_EQ(boxes.shown(), QList<ShownMessage>(opening, kFailureBox));
            // The window stays open with its empty picture, and closes normally.
            EXPECT_TRUE(forms().isVisible(names::Video));
            forms().form(names::Video)->close();
            EXPECT_FALSE(forms().isLoaded(names::Video));
        }
    }
}

TEST_F(VideoWindowTest, FailureAfterClosingShowsNothing)
{
    useFake(VideoPlayer::NoError);
    forms().show(names::Video);
    FakePlayer *player = fake();
    forms().form(names::Video)->close();
    // This failure arrives after the window has closed and must show no box.
    player->failLater(VideoPlayer::NotPlayable);
    settle(0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(VideoWindowTest, RealPlayerReportsMissingOrUnplayableFileOnce)
{
    const struct
    {
        const char *name;
        const char *content; // nullptr: no file
    } cases[] = {
        {"missing", nullptr},
        {"not a video", "RIFF....AVI LIST this is no video at all"},
        {"empty", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        QTemporaryDir folder;
        if (c.content) {
            QFile file(folder.filePath("NumoraHelpMov.avi"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // The empty folder or the planted file now stands where the window looks for the video.
        setProgramFolder(folder.path());

        forms().show(names::Video);
        // Waits up to ten seconds for the asynchronous backend to report.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes.shown().isEmpty(); }, 10000));
        settle(1000); // GStreamer repeats its faults; none of them may show a second box
        EXPECT_EQ(boxes.shown(), QList<ShownMessage>{kFailureBox});
        EXPECT_TRUE(forms().isVisible(names::Video));
        forms().form(names::Video)->close();
        // Deletes the closed window now, before the temporary folder goes at the end of the loop
        // body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VideoWindowTest, RealPlayerPlaysTheHelpVideoIntoPicVideo)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows plays through the media control interface: mciplayer_tests and "
                    "e2e_windows_help_video play it there";
#endif
    ASSERT_TRUE(QFile::exists(QDir(kVideoDir).filePath("NumoraHelpMov.avi")));
    setProgramFolder(kVideoDir);
    QWidget *video = forms().show(names::Video);
    QMediaPlayer *player = realPlayer();
    ASSERT_NE(player, nullptr);
    auto *picture = child<VideoPicture>(names::Video, "picVideo");
    QVideoSink *sink = picture->sink();
    bool framed = false;
    // Any valid frame reaching the picture's sink sets framed, and it stays set.
    QObject::connect(sink, &QVideoSink::videoFrameChanged, video,
                     [&framed](const QVideoFrame &frame) { framed = framed || frame.isValid(); });

    const auto playing = [&] { return framed && player->mediaStatus() == QMediaPlayer::BufferedMedia; };
    // Waits up to fifteen seconds for playback with a frame, or for a failure box.
    EXPECT_TRUE(QTest::qWaitFor([&] { return playing() || !boxes.shown().isEmpty(); }, 15000));
    // A box with no frame means this platform cannot show video, so the test skips.
    if (!framed && !boxes.shown().isEmpty())
        GTEST_SKIP() << "no GStreamer video output works on this platform: " << player->errorString().toStdString();
    ASSERT_TRUE(framed) << "no frame reached picVideo; media status " << int(player->mediaStatus());
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    // Durations are in milliseconds: between ten seconds and two and a half minutes.
    EXPECT_GT(player->duration(), 10000);
    EXPECT_LE(player->duration(), 150000); // the video's chapters fit in two and a half minutes
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The frame reached the picture itself, which paints it with the window.
    EXPECT_TRUE(picture->hasFrame());
    const QImage painted = picture->grab().toImage();
    bool drawn = false;
    // Samples every fourth pixel each way; one pixel that is not black is enough.
    for (int y = 0; y < painted.height() && !drawn; y += 4)
        for (int x = 0; x < painted.width() && !drawn; x += 4)
            drawn = painted.pixel(x, y) != QColor(Qt::black).rgb();
    EXPECT_TRUE(drawn) << "picVideo painted nothing but black";

    video->close();
    // Closing stops the player at once; the wait after it lets any late fault arrive, to show that
    // no box follows.
    EXPECT_EQ(player->playbackState(), QMediaPlayer::StoppedState);
    settle(200);
    EXPECT_TRUE(boxes.shown().isEmpty());
}
