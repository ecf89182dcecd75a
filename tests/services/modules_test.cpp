#include "services/modules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace numora {
namespace {

QStringList g_warnings;

void keepWarning(QtMsgType, const QMessageLogContext &, const QString &text) { g_warnings << text; }

TEST(Modules, AMissingModuleIsReportedAndFoundOnceItIsThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("numora-test");
    const QFileInfo built(QString::fromUtf8(NUMORA_TEST_MODULE));
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    g_warnings.clear();

    EXPECT_FALSE(loadModule(path, "test"));
    EXPECT_EQ(moduleEntry(path, "test", "numoraTestModuleAnswer"), nullptr);
    ASSERT_EQ(g_warnings.size(), 2);
    EXPECT_TRUE(g_warnings[0].startsWith("numora: the test module could not be loaded: "))
        << g_warnings[0].toStdString();

    // Tried again at the next call: the module put in its place since then is loaded.
    ASSERT_TRUE(QFile::copy(built.filePath(), dir.filePath("numora-test." + built.suffix())));
    using Answer = int (*)();
    const auto answer = reinterpret_cast<Answer>(moduleEntry(path, "test", "numoraTestModuleAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_TRUE(loadModule(path, "test"));
    EXPECT_EQ(g_warnings.size(), 2);

    // A module without the entry asked for is reported too.
    EXPECT_EQ(moduleEntry(path, "test", "numoraCreateVideoWindow"), nullptr);
    EXPECT_EQ(g_warnings.size(), 3);
    qInstallMessageHandler(previous);
}

} // namespace
} // namespace numora
