#include "help/mciplayer.h"
#include "help/videopicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace numora;

namespace {

// The device draws into a real window; under Wine there is one only with an X display.
TEST(MciPlayerTest, FilesItCannotPlayAreReportedAtOpen)
{
    const struct
    {
        const char *name;
        const char *content; // nullptr: no file; "/": a folder of that name
        VideoPlayer::Error error;
    } cases[] = {
        {"missing", nullptr, VideoPlayer::FileMissing},
        {"a folder", "/", VideoPlayer::FileUnreadable},
        {"not a video", "RIFF....AVI LIST this is no video at all", VideoPlayer::NotPlayable},
        {"empty", "", VideoPlayer::NotPlayable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("NumoraHelpMov.avi");
        if (c.content && QByteArray(c.content) == "/") {
            ASSERT_TRUE(QDir(folder.path()).mkdir("NumoraHelpMov.avi"));
        } else if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        MciPlayer player;
        QSignalSpy failed(&player, &VideoPlayer::failed);
        player.setFileName(path);
        player.open();
        EXPECT_EQ(player.error(), c.error);
        // Nothing after a failed open changes the error or reports it again.
        VideoPicture picture;
        player.play();
        player.setDisplay(&picture);
        EXPECT_EQ(player.error(), c.error);
        EXPECT_TRUE(player.status("mode").isEmpty());
        player.close();
        QTest::qWait(100);
        EXPECT_EQ(failed.count(), 0);
    }
}

TEST(MciPlayerTest, PlaysTheHelpVideoIntoThePictureOnceItHasIt)
{
    MciPlayer player;
    QSignalSpy failed(&player, &VideoPlayer::failed);
    player.setFileName(QDir(NUMORA_VIDEO_DIR).filePath("NumoraHelpMov.avi"));
    player.open();
    ASSERT_EQ(player.error(), VideoPlayer::NoError);
    // At 10 frames a second, between ten seconds and two and a half minutes.
    EXPECT_GT(player.status("length").toInt(), 100);
    EXPECT_LE(player.status("length").toInt(), 1500);

    // Play waits for the picture: the device never shows a window of its own.
    player.play();
    EXPECT_EQ(player.status("mode"), "stopped");
    VideoPicture picture;
    picture.resize(337, 369);
    picture.show();
    player.setDisplay(&picture);
    EXPECT_EQ(player.error(), VideoPlayer::NoError);
    EXPECT_EQ(player.status("mode"), "playing");
    const int start = player.status("position").toInt();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.status("position").toInt() >= start + 10; }, 5000))
        << "position " << player.status("position").toStdString();
    EXPECT_EQ(failed.count(), 0);

    player.close();
    EXPECT_TRUE(player.status("mode").isEmpty());
    QTest::qWait(200);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(player.error(), VideoPlayer::NoError);
}

} // namespace
