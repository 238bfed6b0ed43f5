/*
 * Loads one locale's texts at a time into a QTranslator that serves both layouts and code.
 */
#include "platform/LocalizedStrings.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

QString systemLocale()
{
    // Only the language counts: a system set to nl_BE gets nl_NL, one set to Spanish gets en_US.
    const auto found = std::ranges::find_if(LocalizedStrings::Locales, [](const char *locale) {
        return QLocale(locale).language() == QLocale::system().language();
    });
    return found == LocalizedStrings::Locales.end() ? "en_US" : *found;
}

} // namespace

LocalizedStrings::LocalizedStrings()
{
    setLocale(systemLocale());
    QCoreApplication::installTranslator(&_translator);
}

void LocalizedStrings::setLocale(const QString &locale)
{
    _locale = locale;
    if (!_translator.load(":/texts/LocalizedStrings_" + locale))
        qWarning("The text bundle has no locale %s", qPrintable(locale));
    // Makes layouts that already exist read their texts again.
    Runtime::current().engine().retranslate();
}

QString LocalizedStrings::text(const QString &key) const
{
    return _translator.translate(nullptr, qPrintable(key));
}
