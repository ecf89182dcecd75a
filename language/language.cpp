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

Language &LangCode()
{
    return engine::state().langCode;
}

Language langCodeWithDefault()
{
    if (LangCode() == NotChosen)
        LangCode() = English;
    return LangCode();
}

void applyLanguage(Language language)
{
    applyQtTexts(language);
    if (follower())
        follower()(language);
    LangCode() = language;
}

void setLanguageFollower(std::function<void(Language)> f)
{
    follower() = std::move(f);
}

} // namespace numora
