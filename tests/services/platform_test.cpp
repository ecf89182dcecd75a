/*
 * Tests the registry reading and the starting of System Information against in-memory doubles for
 * the key store, the shell and the message boxes. The fixture installs one of each before a test
 * and clears them after it. Each case in a table builds its own fresh doubles and installs them in
 * place of the fixture's. keyValue is checked over strings, numbers, values of other types,
 * missing keys and failing reads, and every case counts the key's opens and closes.
 * startSystemInfo is checked for the order of places it tries before it shows one "unavailable"
 * message. On non-Windows builds, a second fixture puts executable scripts on a private PATH so
 * that the real shell starts them.
 */
#include "about/about.h"
#include "services/platform.h"
#include "services/messages.h"

#include "platform_doubles.h"
#include "scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace numora;

namespace {

// The key whose PATH value startSystemInfo tries first; when that value is set, it names the
// program to start.
const QString kMsInfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// Holds an MSINFO value naming a folder; startSystemInfo looks for MSINFO32.EXE there when the
// first key gives no PATH.
const QString kLocation = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kKey = QStringLiteral("SOFTWARE\\Numora\\Test");

// Installs the three doubles as the services' globals for every test; TearDown sets each back to
// nullptr so no pointer to these members outlives the fixture.
class PlatformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setKeyStore(&store);
        setShell(&desk);
        setMessages(&boxes);
    }
    void TearDown() override
    {
        setKeyStore(nullptr);
        setShell(nullptr);
        setMessages(nullptr);
    }

    MemoryKeyStore store;
    RecordingShell desk;
    ScriptedMessages boxes;
};

} // namespace

TEST_F(PlatformTest, KeyValueReadsStringsAndNumbersAndAlwaysClosesTheKey)
{
    const QString path = QStringLiteral("C:\\Program Files\\Common Files\\msinfo32.exe");
    // result says whether keyValue returns a value at all; text is what that value reads as, and
    // it stays empty when no value is returned.
    const struct
    {
        const char *name;
        std::function<void(MemoryKeyStore &)> setUp;
        bool result;
        // Numbers come back as &h followed by each byte in hex without padding, most significant
        // first: 0x01000A0B gives 1, 0, A and B, so &h10AB. A zero top byte is dropped, so
        // 0x000A0B0C gives &hABC.
        QString text;
    } cases[] = {
        {"string with its NUL", [&](MemoryKeyStore &s) { s.setString(kHKeyLocalMachine, kKey, "PATH", path, true); },
         true, path},
        {"string without its NUL",
         [&](MemoryKeyStore &s) { s.setString(kHKeyLocalMachine, kKey, "PATH", path, false); }, true, path},
        {"empty string", [](MemoryKeyStore &s) { s.setString(kHKeyLocalMachine, kKey, "PATH", {}, true); }, true, ""},
        {"names in another case",
         [&](MemoryKeyStore &s) { s.setString(kHKeyLocalMachine, kKey.toUpper(), "path", path); }, true, path},
        {"number, every byte set", [](MemoryKeyStore &s) { s.setNumber(kHKeyLocalMachine, kKey, "PATH", 0x12345678); },
         true, "&h12345678"},
        {"number, bytes without leading zeros",
         [](MemoryKeyStore &s) { s.setNumber(kHKeyLocalMachine, kKey, "PATH", 0x01000A0B); }, true, "&h10AB"},
        // The NUL trimming takes a zero most significant byte too.
        {"number below 2^24", [](MemoryKeyStore &s) { s.setNumber(kHKeyLocalMachine, kKey, "PATH", 0x000A0B0C); }, true,
         "&hABC"},
        {"other type reads as no text",
         [](MemoryKeyStore &s) {
             // A value of a type that is neither string nor number is still found, but it reads as
             // empty text.
             s.setValue(kHKeyLocalMachine, kKey, "PATH", {true, 3, "\x01\x02", 2});
         },
         true, ""},
        {"missing key", [](MemoryKeyStore &s) { s.setString(kHKeyLocalMachine, "SOFTWARE\\Other", "PATH", "x"); },
         false, ""},
        {"key under another root", [](MemoryKeyStore &s) { s.setString(0x80000001u, kKey, "PATH", "x"); }, false, ""},
        {"missing value", [](MemoryKeyStore &s) { s.setString(kHKeyLocalMachine, kKey, "MSINFO", "x"); }, false, ""},
        {"failing read",
         [](MemoryKeyStore &s) {
             // Unlike the previous case, whose first field is true, this one sets it to false, and
             // keyValue then gives no value although the value is stored.
             s.setValue(kHKeyLocalMachine, kKey, "PATH", {false, kRegSz, "x", 1});
         },
         false, ""},
        {"larger than the buffer",
         [](MemoryKeyStore &s) {
             // A 1025-byte value gives no value at all, not a cut-down string.
             s.setValue(kHKeyLocalMachine, kKey, "PATH", {true, kRegSz, QByteArray(1025, 'a'), 1025});
         },
         false, ""},
    };
    // A fresh store per case makes the open and close counts start at zero.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyStore fresh;
        c.setUp(fresh);
        setKeyStore(&fresh);
        const std::optional<QString> value = keyValue(kHKeyLocalMachine, kKey, QStringLiteral("PATH"));
        EXPECT_EQ(value.has_value(), c.result);
        EXPECT_EQ(value.value_or(QString()), c.text);
        // Exactly one open and one close per call, both on success and on each failure path in the
        // table, and the key is not left open afterwards.
        EXPECT_EQ(fresh.opens(), 1);
        EXPECT_EQ(fresh.closes(), 1);
        EXPECT_FALSE(fresh.isOpen());
    }
}

TEST_F(PlatformTest, StartSystemInfo)
{
    const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");
    const struct
    {
        const char *name;
        std::function<void(MemoryKeyStore &, RecordingShell &)> setUp;
        // The program paths the shell was asked to start, in order; an empty list means no start
        // was tried.
        QStringList started;
        // Whether the single "unavailable" box is expected.
        bool message;
    } cases[] = {
        {"PATH found: started unchanged, not looked for",
         [](MemoryKeyStore &s, RecordingShell &) {
             // The PATH value goes to the shell as written, with its space and without quotes.
             s.setString(kHKeyLocalMachine, kMsInfo, "PATH", "C:\\Tools\\my info.exe");
         },
         {"C:\\Tools\\my info.exe"},
         false},
        {"PATH found but the start fails",
         [](MemoryKeyStore &s, RecordingShell &d) {
             s.setString(kHKeyLocalMachine, kMsInfo, "PATH", "C:\\gone.exe");
             // A failed start still ends in the message, after the one attempt recorded in
             // started.
             d.setStartFails(true);
         },
         {"C:\\gone.exe"},
         true},
        {"only MSINFO, the program is there",
         [](MemoryKeyStore &s, RecordingShell &d) {
             // Stored without its NUL; the folder is joined to MSINFO32.EXE with a backslash.
             s.setString(kHKeyLocalMachine, kLocation, "MSINFO", "C:\\Common\\MSINFO", false);
             d.addFile("C:\\Common\\MSINFO\\MSINFO32.EXE");
         },
         {"C:\\Common\\MSINFO\\MSINFO32.EXE"},
         false},
        {"only MSINFO, no program in its folder",
         [](MemoryKeyStore &s, RecordingShell &) {
             // The folder is known, but the shell reports no such file in it, so nothing is
             // started.
             s.setString(kHKeyLocalMachine, kLocation, "MSINFO", "C:\\Common\\MSINFO");
         },
         {},
         true},
        {"MSINFO key without the PATH value",
         [](MemoryKeyStore &s, RecordingShell &d) {
             // The MSINFO key exists but has no PATH value; that counts as missing, and the
             // location fallback is used.
             s.addKey(kHKeyLocalMachine, kMsInfo);
             s.setString(kHKeyLocalMachine, kLocation, "MSINFO", "C:\\Common");
             d.addFile("C:\\Common\\MSINFO32.EXE");
         },
         {"C:\\Common\\MSINFO32.EXE"},
         false},
        {"nothing found", [](MemoryKeyStore &, RecordingShell &) {}, {}, true},
#ifndef _WIN32
        {"no registry: the desktop's own program",
         [](MemoryKeyStore &, RecordingShell &d) { d.addProgram("hardinfo", "/usr/bin/hardinfo"); },
         {"/usr/bin/hardinfo"},
         false},
        {"the registry's program before the desktop's",
         [](MemoryKeyStore &s, RecordingShell &d) {
             // When both are present, the registry's program is started and the desktop's is not.
             s.setString(kHKeyLocalMachine, kMsInfo, "PATH", "/opt/info");
             d.addProgram("hardinfo", "/usr/bin/hardinfo");
         },
         {"/opt/info"},
         false},
#endif
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyStore keys;
        RecordingShell desktop;
        ScriptedMessages shown;
        c.setUp(keys, desktop);
        setKeyStore(&keys);
        setShell(&desktop);
        setMessages(&shown);

        startSystemInfo();

        EXPECT_EQ(desktop.started(), c.started);
        // One box with the unavailable text, the program's title, only an Ok button and no icon.
        const QList<ShownMessage> expected = c.message
            ? QList<ShownMessage>{{unavailable, "Numora INET 1.6", MsgButtons::Ok, MsgIcon::None}}
            : QList<ShownMessage>{};
        EXPECT_EQ(shown.shown(), expected);
        EXPECT_FALSE(keys.isOpen());
        // Whichever path was taken, every key that was opened was also closed.
        EXPECT_EQ(keys.opens(), keys.closes());
    }
}

#ifndef _WIN32
// Stand-ins for the desktops' programs on a PATH of their own: each one that runs writes its
// name and arguments to a file. System Information is started through the real shell.
class DesktopSysInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        ASSERT_TRUE(work.isValid());
        savedPath = qgetenv("PATH");
        savedDesktop = qgetenv("XDG_CURRENT_DESKTOP");
        // Only the scripts in bin can be found, so programs installed on the machine are never
        // picked up.
        qputenv("PATH", QFile::encodeName(bin.path()));
        setMessages(&boxes);
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
        qputenv("XDG_CURRENT_DESKTOP", savedDesktop);
        setMessages(nullptr);
    }

    // A stand-in that records its start; `startable` false gives it an interpreter that is
    // not there, so it is found on the PATH but cannot start.
    void install(const QString &name, bool startable = true)
    {
        QFile file(QDir(bin.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A shebang that points to a missing interpreter leaves the file found and executable, but
        // failing to start.
        file.write(startable ? "#!/bin/sh\n" : "#!/nonexistent/sh\n");
        // Each run appends its own base name and arguments to the starts file as one line, which
        // started() reads back.
        file.write("printf '%s\\n' \"${0##*/} $*\" >> '" + QFile::encodeName(startsFile()) + "'\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString startsFile() const { return QDir(work.path()).filePath("started"); }

    // The line the started stand-in wrote, waiting for it as it runs on its own.
    QString started() const
    {
        QFile file(startsFile());
        // Polls up to 500 times at 10 ms, about five seconds, because the script runs in its own
        // process.
        for (int i = 0; i < 500 && !file.exists(); ++i)
            QThread::msleep(10);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The trim removes the newline that printf wrote.
        return QString::fromLocal8Bit(file.readAll()).trimmed();
    }

    QTemporaryDir bin;
    QTemporaryDir work;
    QByteArray savedPath;
    QByteArray savedDesktop;
    ScriptedMessages boxes;
};

TEST_F(DesktopSysInfoTest, StartsTheFirstDesktopProgramOnThePath)
{
    const struct
    {
        const char *name;
        QStringList installed; // stand-ins that start
        QStringList broken;    // stand-ins that are found but cannot start
        const char *desktop;   // XDG_CURRENT_DESKTOP
        QString started;       // empty: none, and the message
    } cases[] = {
        {"none installed", {}, {}, "GNOME", {}},
        {"GNOME's About page", {"gnome-control-center"}, {}, "", "gnome-control-center info-overview"},
        {"KDE's Info Center", {"kinfocenter"}, {}, "", "kinfocenter"},
        {"About Xfce", {"xfce4-about"}, {}, "", "xfce4-about"},
        {"MATE's system tab", {"mate-system-monitor"}, {}, "", "mate-system-monitor --show-system-tab"},
        {"HardInfo", {"hardinfo"}, {}, "", "hardinfo"},
        {"the first of several",
         {"hardinfo", "xfce4-about", "kinfocenter", "gnome-control-center"},
         {},
         "",
         "gnome-control-center info-overview"},
        {"the running desktop's own first",
         {"hardinfo", "kinfocenter", "gnome-control-center"},
         {},
         "KDE",
         "kinfocenter"},
        {"desktop names are a list",
         {"hardinfo", "xfce4-about", "gnome-control-center"},
         {},
         "X-Generic:xfce",
         "xfce4-about"},
        {"another desktop's program on its own", {"kinfocenter"}, {}, "GNOME", "kinfocenter"},
        {"one that cannot start, the next starts", {"hardinfo"}, {"gnome-control-center"}, "GNOME", "hardinfo"},
        {"none that can start", {}, {"kinfocenter", "hardinfo"}, "", {}},
        {"a program not in the list", {"gnome-system-monitor"}, {}, "GNOME", {}},
    };
    const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears bin and the starts file so that one case's scripts and record do not carry over
        // into the next.
        for (const QString &entry : QDir(bin.path()).entryList(QDir::Files))
            QFile::remove(QDir(bin.path()).filePath(entry));
        QFile::remove(startsFile());
        for (const QString &name : c.installed)
            install(name);
        for (const QString &name : c.broken)
            install(name, false);
        // An empty value means no running desktop; the program chosen then follows the service's
        // own order, as the "first of several" case shows.
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        ScriptedMessages shown;
        setMessages(&shown);

        startSystemInfo();

        // When nothing starts, exactly one message appears and no script wrote to the starts file.
        if (c.started.isEmpty()) {
            EXPECT_EQ(shown.texts(), QStringList{unavailable});
            EXPECT_FALSE(QFile::exists(startsFile()));
        } else {
            EXPECT_EQ(shown.texts(), QStringList{});
            EXPECT_EQ(started(), c.started);
        }
    }
}
#endif

TEST(SystemShellTest, ReportsAProgramThatCannotStart)
{
    QTemporaryDir dir;
    SystemShell system;
    EXPECT_FALSE(system.startProgram(QDir(dir.path()).filePath("no-such-program"), {}));
    EXPECT_FALSE(system.startProgram(QString(), {}));
    // A folder exists on disk, but it is not reported as a file.
    EXPECT_FALSE(system.fileExists(dir.path())); // a folder is not a program file
    EXPECT_FALSE(system.fileExists(QString()));
}
