#pragma once

#include "platform/Singleton.h"

#include <QTranslator>

#include <array>

/// The text bundle. Layouts read it through `qsTrId`, code through `localized`.
class LocalizedStrings : public QObject, public Singleton<LocalizedStrings> {
    Q_OBJECT
public:
    static constexpr std::array Locales{"nl_NL", "fr_FR", "de_DE", "en_US"};

    /// Until it is set: the system's language when the bundle has it, else English.
    QString locale() const { return _locale; }
    void setLocale(const QString &locale);

    /// Empty for a key that the bundle lacks.
    QString text(const QString &key) const;

private:
    friend Singleton;
    LocalizedStrings();

    QString _locale;
    QTranslator _translator;
};

inline QString localized(const QString &key)
{
    return LocalizedStrings::getInstance().text(key);
}
