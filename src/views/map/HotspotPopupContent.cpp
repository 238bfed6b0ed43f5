#include "views/map/HotspotPopupContent.h"

#include "managers/map/Hotspot.h"
#include "managers/map/HotspotManager.h"
#include "platform/LocalizedStrings.h"

namespace {

/// A plain amount gains the currency; a price that names its own, or none ("Free"), stays as it is.
QString priceText(const QString &price)
{
    return !price.isEmpty() && price.front().isDigit() ? "€ " + price : price;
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
