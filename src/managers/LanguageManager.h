#pragma once

#include "platform/Singleton.h"

/// Switches the app's language and knows what each server calls it.
class LanguageManager : public QObject, public Singleton<LanguageManager> {
    Q_OBJECT
public:
    static bool isValidLanguage(const QString &locale);

    /// Also stores the choice.
    void changeLanguage(const QString &locale);

    /// For content, push messages and reservations.
    QString currentLocaleToLanguageForFeed() const;
    /// For the shop and the news.
    QString currentLocaleToShopLanguage() const;
    /// For advertisements and app messages.
    QString currentLocaleToAdvertisementLanguage() const;

private:
    friend Singleton;
    LanguageManager() = default;
};
