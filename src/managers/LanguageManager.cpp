#include "managers/LanguageManager.h"

#include "managers/StoreAppManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"

#include <algorithm>

namespace {

const Logger logger("LanguageManager");

struct ServerCodes {
    const char *feed;
    const char *shop;
    const char *advertisement;
};

ServerCodes currentCodes()
{
    const QString locale = LocalizedStrings::getInstance().locale();
    if (locale == "nl_NL")
        return {"NL", "NL", "NL"};
    if (locale == "fr_FR")
        return {"FR", "FR", "FR"};
    if (locale == "de_DE")
        return {"DU", "DE", "DE"};
    return {"UK", "EN", "UK"};
}

} // namespace

bool LanguageManager::isValidLanguage(const QString &locale)
{
    return std::ranges::any_of(LocalizedStrings::Locales,
                               [&locale](const char *valid) { return locale == valid; });
}

void LanguageManager::changeLanguage(const QString &locale)
{
    logger.info("changeLanguage to {0}", locale);
    LocalizedStrings::getInstance().setLocale(locale);
    StoreAppManager::getInstance().saveLanguage(locale);
}

QString LanguageManager::currentLocaleToLanguageForFeed() const
{
    return currentCodes().feed;
}

QString LanguageManager::currentLocaleToShopLanguage() const
{
    return currentCodes().shop;
}

QString LanguageManager::currentLocaleToAdvertisementLanguage() const
{
    return currentCodes().advertisement;
}
