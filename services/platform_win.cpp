#include "services/platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#ifdef _MSC_VER
#pragma comment(lib, "advapi32")
#endif

#include <algorithm>

namespace numora {

namespace {

HKEY rootKey(KeyRootHandle root)
{
    // As windows.h defines the predefined roots: the 32-bit value, sign-extended.
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

} // namespace

QList<SysInfoProgram> desktopSysInfoPrograms() { return {}; }

RegistryKeyStore::~RegistryKeyStore() { close(); }

bool RegistryKeyStore::open(KeyRootHandle root, const QString &keyPath)
{
    close();
    HKEY key = nullptr;
    // Read access only: full access is refused to every user without administrator rights.
    const LONG status = RegOpenKeyExW(rootKey(root), reinterpret_cast<LPCWSTR>(keyPath.utf16()), 0, KEY_READ, &key);
    if (status != ERROR_SUCCESS)
        return false;
    m_key = key;
    return true;
}

KeyValueRead RegistryKeyStore::query(const QString &valueName)
{
    if (!m_key)
        return {};
    // The buffer holds kKeyValueBufferSize characters of UTF-16; a larger value is not read.
    QByteArray buffer(kKeyValueBufferSize * qsizetype(sizeof(wchar_t)), '\0');
    DWORD type = 0;
    DWORD size = DWORD(buffer.size());
    const LONG status = RegQueryValueExW(static_cast<HKEY>(m_key), reinterpret_cast<LPCWSTR>(valueName.utf16()),
                                         nullptr, &type, reinterpret_cast<BYTE *>(buffer.data()), &size);
    if (status != ERROR_SUCCESS)
        return {};
    buffer.truncate(std::min<qsizetype>(size, buffer.size()));
    if (type == REG_SZ) {
        // A string as UTF-8, the form the store's users read; a terminating NUL stored with
        // it stays at its end, as the store holds it.
        const QByteArray text =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.constData()), buffer.size() / 2).toUtf8();
        return {true, std::uint32_t(type), text, std::uint32_t(text.size())};
    }
    return {true, std::uint32_t(type), buffer, std::uint32_t(size)};
}

void RegistryKeyStore::close()
{
    if (m_key)
        RegCloseKey(static_cast<HKEY>(m_key));
    m_key = nullptr;
}

} // namespace numora
