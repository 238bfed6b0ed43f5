#include "views/map/HotspotPopupContent.h"

#include "managers/map/Hotspot.h"
#include "managers/map/HotspotManager.h"
#include "platform/LocalizedStrings.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

/// A price that begins with an amount gains the currency, however it is written (",50", "-,50", "5,-"); one
/// that names the currency already, by its sign or in letters ("4,50 EUR", "3 Euro"), or begins with words
/// ("Free", "Free for under 3s", "-"), stays as it is, and no blank shows a bare sign.
QString priceText(const QString &price)
{
    const QString text = price.trimmed();
    const auto first =
        std::ranges::find_if(text, [](QChar character) { return character.isLetterOrNumber(); });
    const bool amount = first != text.end() && first->isDigit();
    static const QRegularExpression currency(R"(€|\b(eur|euros?)\b)",
                                             QRegularExpression::CaseInsensitiveOption);
    return amount && !text.contains(currency) ? "€ " + text : text;
}

} // namespace

void HotspotPopupContent::showHotspot(const Hotspot &hotspot)
{
    _title = hotspot.title();
    _content = hotspot.content();
    _contentType = hotspot.contentType();
    _images.clear();
    for (const QUrl &address : HotspotManager::resolveImageHeaderPaths(hotspot.headerImagesList()))
        _images << address;
    emit contentChanged();
}

void HotspotPopupContent::showExtraContent(const Hotspot &hotspot)
{
    QList<OpeningTimeRow> times;
    QString previousDay;
    for (const SplitTime &time : hotspot.openinghours()) {
        const bool today = time.current.value_or(false);
        OpeningTimeRow row{.opentime = time.openTime, .closetime = time.closeTime, .today = today};
        if (time.day != previousDay) {
            row.day = today ? localized("HOTSPOT_TODAY") : time.day;
            previousDay = time.day;
        }
        times << row;
    }
    _openingTimes.setRows(times);

    QList<PriceRow> prices;
    for (const Hotspot::AgePrices &group : hotspot.prices())
        prices << PriceRow{group.age, priceText(group.prices.value(0))};
    _priceRows.setRows(prices);

    _state = _contentType == Hotspot::HOTSPOT_CONTENT_TYPE_ACTIVITY ? ContentState::ActivityContent
                                                                    : ContentState::LocationContent;
    emit contentChanged();
}
