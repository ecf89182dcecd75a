/*
 * Gives each program test a fresh temporary program folder holding copies of the guides, the
 * licence and the video, with the help, information and video windows registered on top of the
 * base windows fixture, and the main window shown. kFiles names the copied files, which tests can
 * damage one by one; TearDown clears the program folder after the base fixture's own teardown.
 */
#pragma once

#include "windows_fixture.h"

#include "help/helpwindows.h"
#include "about/infowindows.h"
#include "help/videowindow.h"
#include "services/names.h"
#include "services/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Every window of the program registered, and a program folder of its own holding copies of
// the documents and the video.
class ProgramTest : public WindowsTest
{
public:
    static inline const QStringList kFiles{"Numora User Guide.rtf",  "649HlpGuideFrench.rtf",  "649HlpGuideGerman.rtf",
                                           "649HlpGuideItalian.rtf", "649HlpGuideSpanish.rtf", "NumoraUela.rtf",
                                           "NumoraHelpMov.avi"};

protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        numora::registerHelpWindows(numora::forms());
        numora::registerInfoWindows(numora::forms());
        numora::forms().registerForm(numora::names::Video, [] { return new numora::VideoWindow; });
        ASSERT_TRUE(m_folder.isValid());
        for (const QString &name : kFiles) {
            const QString source =
                QDir(name.endsWith(".avi") ? QStringLiteral(NUMORA_VIDEO_DIR) : QStringLiteral(NUMORA_DOCS_DIR))
                    .filePath(name);
            // Any copy that fails stops SetUp, so no test runs with a partly filled folder.
            ASSERT_TRUE(QFile::copy(source, m_folder.filePath(name))) << name.toStdString();
        }
        numora::setProgramFolder(m_folder.path());
        numora::forms().show(numora::names::MainWindow);
    }
    void TearDown() override
    {
        WindowsTest::TearDown();
        numora::setProgramFolder({});
    }

    QTemporaryDir m_folder;
};
