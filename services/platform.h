#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace numora {

// A registry root, as the 32-bit handle Windows gives it.
using KeyRootHandle = std::uint32_t;
inline constexpr KeyRootHandle kHKeyLocalMachine = 0x80000002u;

// Value types of the registry that keyValue turns into text.
inline constexpr std::uint32_t kRegSz = 1;    // a string
inline constexpr std::uint32_t kRegDword = 4; // a 32-bit number, least significant byte first

// The buffer keyValue reads a value into, in characters.
inline constexpr int kKeyValueBufferSize = 1024;

struct KeyValueRead
{
    bool ok = false; // false: the value is missing or could not be read
    std::uint32_t type = 0;
    QByteArray bytes;       // the stored bytes; a string as UTF-8, its terminating NUL
                            // included if stored
    std::uint32_t size = 0; // the size the store reports, in bytes

    bool operator==(const KeyValueRead &) const = default;
};

// Registry-style key values: one key open at a time.
class KeyStore
{
public:
    virtual ~KeyStore() = default;
    // Opens keyPath under root for reading; false when it is missing or may not be read.
    virtual bool open(KeyRootHandle root, const QString &keyPath) = 0;
    // Reads a value of the open key.
    virtual KeyValueRead query(const QString &valueName) = 0;
    // Closes the open key; does nothing when none is open.
    virtual void close() = 0;
};

#ifndef _WIN32
// The store of a system without a registry: every key is missing.
class EmptyKeyStore : public KeyStore
{
public:
    bool open(KeyRootHandle, const QString &) override { return false; }
    KeyValueRead query(const QString &) override { return {}; }
    void close() override {}
};
#endif

#ifdef _WIN32
// The Windows registry, opened with read access only.
class RegistryKeyStore : public KeyStore
{
public:
    ~RegistryKeyStore() override;
    bool open(KeyRootHandle root, const QString &keyPath) override;
    KeyValueRead query(const QString &valueName) override;
    void close() override;

private:
    void *m_key = nullptr;
};
#endif

// The program's key store: the registry on Windows; elsewhere a store without keys, as a
// system without a registry has none. A test may install its own.
KeyStore &keyStore();
// nullptr restores the real store. The caller keeps ownership.
void setKeyStore(KeyStore *store);

// The value `valueName` of the key `keyPath` under `root`: a string as its text, a 32-bit
// number as "&h" and its bytes in hexadecimal, most significant first, each without leading
// zeros, a value of another type as an empty text. None for a missing key or value, or a
// failed read. The key is always closed.
std::optional<QString> keyValue(KeyRootHandle root, const QString &keyPath, const QString &valueName);

// What the program asks of the desktop's shell.
class Shell
{
public:
    virtual ~Shell() = default;
    // Starts the program at `path` with `arguments` as a process of its own, and returns at
    // once; false when it could not be started.
    virtual bool startProgram(const QString &path, const QStringList &arguments) = 0;
    // The full path of the program `name` on the PATH; empty when it is not there.
    virtual QString findProgram(const QString &name) = 0;
    // Opens an address in the desktop's browser; false when no program took it.
    virtual bool openAddress(const QUrl &address) = 0;
    virtual bool fileExists(const QString &path) = 0;
};

class SystemShell : public Shell
{
public:
    bool startProgram(const QString &path, const QStringList &arguments) override;
    QString findProgram(const QString &name) override;
    bool openAddress(const QUrl &address) override;
    bool fileExists(const QString &path) override;
};

Shell &shell();
// nullptr restores SystemShell. The caller keeps ownership.
void setShell(Shell *shell);

// A desktop's own system information program, with the arguments that open its page about
// the system.
struct SysInfoProgram
{
    QString name; // looked for on the PATH
    QStringList arguments;
    QStringList desktops; // the XDG_CURRENT_DESKTOP names of the desktop it belongs to
};

// The system information programs of the Linux desktops, in the order they are tried:
// gnome-control-center info-overview (GNOME's About page), kinfocenter (KDE Plasma),
// xfce4-about (Xfce), mate-system-monitor --show-system-tab (MATE), hardinfo (any desktop).
// Empty on Windows, whose System Information the registry names.
QList<SysInfoProgram> desktopSysInfoPrograms();

// Starts the first of `programs` that the shell finds on the PATH and can start, those of the
// running desktop (XDG_CURRENT_DESKTOP, a colon-separated list) before the others; false when
// none is found or none starts.
bool startDesktopSysInfo(const QList<SysInfoProgram> &programs = desktopSysInfoPrograms());

} // namespace numora
