#pragma once

#include <cstdint>

namespace numora::engine {

// The interface language: not chosen yet, or one of the five. The byte may hold another value,
// which every reader treats as no language it knows.
enum Language : std::uint8_t
{
    NotChosen = 0,
    English = 1,
    French = 2,
    German = 3,
    Italian = 4,
    Spanish = 5
};

// A table with one entry per language of the five, in the order English, French, German,
// Italian, Spanish:
//   constexpr PerLanguage<const char *> kCopy{{"Copy", "Copier", "Kopieren", "Copia", "Copiar"}};
template <class T>
struct PerLanguage
{
    T entries[5];

    // The entry of `language`; nullptr for a language not of the five.
    constexpr const T *find(Language language) const
    {
        return language >= English && language <= Spanish ? &entries[language - English] : nullptr;
    }
    // The entry of `language`; English's for a language not of the five.
    constexpr const T &of(Language language) const
    {
        const T *entry = find(language);
        return entry ? *entry : entries[0];
    }
};

} // namespace numora::engine
