// The Windows registry as the program reads it, through values this test writes under
// HKEY_CURRENT_USER and removes again.
#include "services/platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

using namespace numora;

namespace {

constexpr KeyRootHandle kHKeyCurrentUser = 0x80000001u;
const wchar_t kKeyPath[] = L"Software\\Numora Tests\\Registry";

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override
    {
        RegCloseKey(m_key);
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Numora Tests");
    }

    void setString(const wchar_t *name, const std::wstring &text, bool withNul)
    {
        const DWORD bytes = DWORD((text.size() + (withNul ? 1 : 0)) * sizeof(wchar_t));
        ASSERT_EQ(RegSetValueExW(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()), bytes),
                  ERROR_SUCCESS);
    }
    void setNumber(const wchar_t *name, DWORD number)
    {
        ASSERT_EQ(RegSetValueExW(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number), sizeof number),
                  ERROR_SUCCESS);
    }

    static QString read(const QString &key, const QString &name, bool *found = nullptr)
    {
        const std::optional<QString> value = keyValue(kHKeyCurrentUser, key, name);
        if (found)
            *found = value.has_value();
        return value.value_or(QString());
    }

    const QString key = QString::fromWCharArray(kKeyPath);
    HKEY m_key = nullptr;
};

} // namespace

TEST_F(RegistryTest, StringsReadTheSameWithOrWithoutTheirNul)
{
    const std::wstring path = L"C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    setString(L"WithNul", path, true);
    setString(L"WithoutNul", path, false);
    setString(L"Empty", L"", true);
    const QString expected = QString::fromStdWString(path);
    EXPECT_EQ(read(key, QStringLiteral("WithNul")), expected);
    EXPECT_EQ(read(key, QStringLiteral("WithoutNul")), expected);
    EXPECT_EQ(read(key, QStringLiteral("Empty")), QString());
}

TEST_F(RegistryTest, AStringThatFillsTheBufferIsReadAndOneCharacterMoreIsNot)
{
    // The buffer is counted in characters, whatever their length in UTF-8.
    const struct
    {
        const wchar_t *name;
        int length;
        wchar_t letter;
        bool withNul;
        bool read;
    } cases[] = {
        {L"FillsTheBuffer", kKeyValueBufferSize, L'a', false, true},
        {L"FillsItWithItsNul", kKeyValueBufferSize - 1, L'a', true, true},
        {L"NulPastTheBuffer", kKeyValueBufferSize, L'a', true, false},
        {L"OneCharacterPast", kKeyValueBufferSize + 1, L'a', false, false},
        {L"AccentsFillTheBuffer", kKeyValueBufferSize - 1, L'\u00E9', true, true},
        {L"AccentsPastTheBuffer", kKeyValueBufferSize + 1, L'\u00E9', false, false},
    };
    for (const auto &c : cases) {
        // A character after the value's bytes: the registry adds a NUL the caller did not
        // count when the next character in memory is one.
        const std::wstring text = std::wstring(std::size_t(c.length), c.letter) + (c.withNul ? L'\0' : L'x');
        const DWORD bytes = DWORD((c.length + (c.withNul ? 1 : 0)) * sizeof(wchar_t));
        ASSERT_EQ(RegSetValueExW(m_key, c.name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.data()), bytes),
                  ERROR_SUCCESS);
        bool found = false;
        const QString value = read(key, QString::fromWCharArray(c.name), &found);
        EXPECT_EQ(found, c.read) << QString::fromWCharArray(c.name).toStdString();
        EXPECT_EQ(value, c.read ? QString(c.length, QChar(c.letter)) : QString())
            << QString::fromWCharArray(c.name).toStdString();
    }
}

TEST_F(RegistryTest, KeysAndValuesWithTextBeyondTheCodePage)
{
    // A folder name of a user whose Windows speaks another language than the program.
    const std::wstring path = L"C:\\Programme\\Gemeinsame Dateien\\\u00DCbersicht \u0416\\info.exe";
    HKEY sub = nullptr;
    ASSERT_EQ(RegCreateKeyExW(m_key, L"\u00C4nderung", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_SUCCESS);
    const DWORD bytes = DWORD((path.size() + 1) * sizeof(wchar_t));
    ASSERT_EQ(RegSetValueExW(sub, L"P\u00C4TH", 0, REG_SZ, reinterpret_cast<const BYTE *>(path.c_str()), bytes),
              ERROR_SUCCESS);
    RegCloseKey(sub);
    EXPECT_EQ(read(key + QStringLiteral("\\\u00C4nderung"), QStringLiteral("P\u00C4TH")),
              QString::fromStdWString(path));
}

TEST_F(RegistryTest, NumbersMissingValuesAndValuesLargerThanTheBuffer)
{
    setNumber(L"Number", 0x01000A0B);
    setString(L"AtTheLimit", std::wstring(kKeyValueBufferSize - 1, L'a'), true);
    setString(L"TooLong", std::wstring(kKeyValueBufferSize + 1, L'a'), true);
    bool found = false;
    EXPECT_EQ(read(key, QStringLiteral("Number"), &found), QStringLiteral("&h10AB"));
    EXPECT_TRUE(found);
    EXPECT_EQ(read(key, QStringLiteral("AtTheLimit"), &found), QString(kKeyValueBufferSize - 1, 'a'));
    EXPECT_TRUE(found);
    EXPECT_EQ(read(key, QStringLiteral("TooLong"), &found), QString());
    EXPECT_FALSE(found);
    EXPECT_EQ(read(key, QStringLiteral("Missing"), &found), QString());
    EXPECT_FALSE(found);
    EXPECT_EQ(read(key + QStringLiteral("\\Missing"), QStringLiteral("Number"), &found), QString());
    EXPECT_FALSE(found);
}
