#include "platform_doubles.h"

namespace numora {

QString MemoryKeyStore::keyId(KeyRootHandle root, const QString &keyPath)
{
    return QString::number(root, 16) + QLatin1Char(':') + keyPath.toLower();
}

void MemoryKeyStore::addKey(KeyRootHandle root, const QString &keyPath) { m_keys[keyId(root, keyPath)]; }

void MemoryKeyStore::setValue(KeyRootHandle root, const QString &keyPath, const QString &valueName,
                              const KeyValueRead &value)
{
    m_keys[keyId(root, keyPath)][valueName.toLower()] = value;
}

void MemoryKeyStore::setString(KeyRootHandle root, const QString &keyPath, const QString &valueName,
                               const QString &text, bool withNul)
{
    QByteArray bytes = text.toLocal8Bit();
    if (withNul)
        bytes.append('\0');
    setValue(root, keyPath, valueName, {true, kRegSz, bytes, std::uint32_t(bytes.size())});
}

void MemoryKeyStore::setNumber(KeyRootHandle root, const QString &keyPath, const QString &valueName,
                               std::uint32_t number)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((number >> (8 * i)) & 0xFF));
    setValue(root, keyPath, valueName, {true, kRegDword, bytes, 4});
}

bool MemoryKeyStore::open(KeyRootHandle root, const QString &keyPath)
{
    ++m_opens;
    const QString id = keyId(root, keyPath);
    if (!m_keys.contains(id))
        return false;
    m_open = id;
    return true;
}

KeyValueRead MemoryKeyStore::query(const QString &valueName)
{
    if (m_open.isEmpty())
        return {};
    return m_keys.value(m_open).value(valueName.toLower());
}

void MemoryKeyStore::close()
{
    ++m_closes;
    m_open.clear();
}

bool RecordingShell::startProgram(const QString &path, const QStringList &arguments)
{
    m_started.append((QStringList{path} + arguments).join(QLatin1Char(' ')));
    return !m_startFails && !path.isEmpty();
}

QString RecordingShell::findProgram(const QString &name) { return m_programs.value(name); }

bool RecordingShell::openAddress(const QUrl &address)
{
    m_opened.append(address);
    return true;
}

bool RecordingShell::fileExists(const QString &path) { return m_files.contains(path); }

} // namespace numora
