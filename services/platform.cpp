#include "services/platform.h"

#include "services/service.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace numora {

namespace {

#ifdef _WIN32
using SystemKeyStore = RegistryKeyStore;
#else
using SystemKeyStore = EmptyKeyStore;
#endif
Service<KeyStore, SystemKeyStore> g_keyStore;
Service<Shell, SystemShell> g_shell;

// Closes the store's key when keyValue returns, whichever way it does.
class KeyCloser
{
public:
    explicit KeyCloser(KeyStore &store)
        : m_store(store)
    {}
    ~KeyCloser() { m_store.close(); }
    KeyCloser(const KeyCloser &) = delete;
    KeyCloser &operator=(const KeyCloser &) = delete;

private:
    KeyStore &m_store;
};

} // namespace

KeyStore &keyStore() { return g_keyStore.get(); }

void setKeyStore(KeyStore *store) { g_keyStore.install(store); }

std::optional<QString> keyValue(KeyRootHandle root, const QString &keyPath, const QString &valueName)
{
    KeyStore &store = keyStore();
    KeyCloser closer(store);

    if (!store.open(root, keyPath))
        return std::nullopt;
    const KeyValueRead read = store.query(valueName);
    if (!read.ok)
        return std::nullopt;
    if (read.type == kRegSz) {
        // The buffer holds characters: a string is measured in them, whatever its UTF-8 length.
        QString text = QString::fromUtf8(read.bytes.left(read.size));
        if (text.size() > kKeyValueBufferSize)
            return std::nullopt;
        // A string stored with its terminating NUL and one stored without it give the same text.
        if (text.endsWith(QChar(u'\0')))
            text.chop(1);
        return text;
    }
    // A value larger than the buffer cannot be read into it.
    if (read.size > std::uint32_t(kKeyValueBufferSize))
        return std::nullopt;

    QByteArray buffer(kKeyValueBufferSize, '\0');
    std::copy_n(read.bytes.constData(), std::min<qsizetype>(read.bytes.size(), kKeyValueBufferSize), buffer.data());
    const int n = int(read.size);
    const QByteArray value = buffer.left(n > 0 && buffer.at(n - 1) == '\0' ? n - 1 : n);

    if (read.type == kRegDword) {
        QString hex = QStringLiteral("&h");
        for (qsizetype i = value.size() - 1; i >= 0; --i)
            hex += QString::number(static_cast<unsigned char>(value.at(i)), 16).toUpper();
        return hex;
    }
    return QString();
}

Shell &shell() { return g_shell.get(); }

void setShell(Shell *shell) { g_shell.install(shell); }

bool SystemShell::startProgram(const QString &path, const QStringList &arguments)
{
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, arguments);
}

QString SystemShell::findProgram(const QString &name) { return QStandardPaths::findExecutable(name); }

bool SystemShell::openAddress(const QUrl &address) { return QDesktopServices::openUrl(address); }

bool SystemShell::fileExists(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool startDesktopSysInfo(const QList<SysInfoProgram> &programs)
{
    const QStringList running = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    auto belongsToRunning = [&](const SysInfoProgram &program) {
        return std::any_of(program.desktops.begin(), program.desktops.end(),
                           [&](const QString &desktop) { return running.contains(desktop, Qt::CaseInsensitive); });
    };
    QList<SysInfoProgram> ordered;
    std::copy_if(programs.begin(), programs.end(), std::back_inserter(ordered), belongsToRunning);
    std::copy_if(programs.begin(), programs.end(), std::back_inserter(ordered),
                 [&](const SysInfoProgram &program) { return !belongsToRunning(program); });

    for (const SysInfoProgram &program : ordered) {
        const QString path = shell().findProgram(program.name);
        if (!path.isEmpty() && shell().startProgram(path, program.arguments))
            return true;
    }
    return false;
}

} // namespace numora
