#pragma once

#include "services/platform.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace numora {

// Test double: keys and values held in memory, every call counted.
//   MemoryKeyStore store;
//   store.setString(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", "C:\\x.exe");
//   setKeyStore(&store);
class MemoryKeyStore : public KeyStore
{
public:
    void addKey(KeyRootHandle root, const QString &keyPath);
    void setValue(KeyRootHandle root, const QString &keyPath, const QString &valueName, const KeyValueRead &value);
    // A string value as Windows stores it: ANSI bytes, with or without the terminating NUL.
    void setString(KeyRootHandle root, const QString &keyPath, const QString &valueName, const QString &text,
                   bool withNul = true);
    void setNumber(KeyRootHandle root, const QString &keyPath, const QString &valueName, std::uint32_t number);

    bool open(KeyRootHandle root, const QString &keyPath) override;
    KeyValueRead query(const QString &valueName) override;
    void close() override;

    int opens() const { return m_opens; }
    int closes() const { return m_closes; }
    bool isOpen() const { return !m_open.isEmpty(); }

private:
    static QString keyId(KeyRootHandle root, const QString &keyPath);

    QMap<QString, QMap<QString, KeyValueRead>> m_keys; // by lower-case key and value names
    QString m_open;
    int m_opens = 0;
    int m_closes = 0;
};

// Test double: records the programs started and the addresses opened; nothing runs.
class RecordingShell : public Shell
{
public:
    bool startProgram(const QString &path, const QStringList &arguments) override;
    QString findProgram(const QString &name) override;
    bool openAddress(const QUrl &address) override;
    bool fileExists(const QString &path) override;

    void addFile(const QString &path) { m_files.insert(path); }
    // Puts the program `name` on the PATH at `path`.
    void addProgram(const QString &name, const QString &path) { m_programs.insert(name, path); }
    void setStartFails(bool fails) { m_startFails = fails; }

    // Every start asked for, also those that failed: the path, then its arguments, if any,
    // each after a blank.
    const QStringList &started() const { return m_started; }
    const QList<QUrl> &opened() const { return m_opened; }

private:
    QSet<QString> m_files;
    QMap<QString, QString> m_programs;
    bool m_startFails = false;
    QStringList m_started;
    QList<QUrl> m_opened;
};

} // namespace numora
