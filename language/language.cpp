#include "language/language.h"

#include "engine/lottery.h"

namespace numora {

namespace {

std::function<void(Language)> &follower()
{
    static std::function<void(Language)> f;
    return f;
}

} // namespace

Language interfaceLanguage() { return engine::state().interfaceLanguage; }

void setInterfaceLanguage(Language language) { engine::state().interfaceLanguage = language; }

void defaultLanguageToEnglish()
{
    if (interfaceLanguage() == NotChosen)
        setInterfaceLanguage(English);
}

void applyLanguage(Language language)
{
    applyQtTexts(language);
    if (follower())
        follower()(language);
    setInterfaceLanguage(language);
}

void setLanguageFollower(std::function<void(Language)> f) { follower() = std::move(f); }

} // namespace numora
