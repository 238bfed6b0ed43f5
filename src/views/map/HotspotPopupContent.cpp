#include "views/map/HotspotPopupContent.h"

#include "managers/map/Hotspot.h"
#include "managers/map/HotspotManager.h"
#include "platform/LocalizedStrings.h"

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
    for (const Hotspot::OpeningTime &time : hotspot.openinghours()) {
        OpeningTimeRow row{.opentime = time.opentime, .closetime = time.closetime, .today = time.current};
        if (time.day != previousDay) {
            row.day = time.current ? localized("HOTSPOT_TODAY") : time.day;
            previousDay = time.day;
        }
        times << row;
    }
    _openingTimes.setRows(times);

    QList<PriceRow> prices;
    for (const Hotspot::AgePrices &group : hotspot.prices())
        prices << PriceRow{group.age, "€ " + group.prices.value(0)};
    _priceRows.setRows(prices);

    _state = _contentType == Hotspot::HOTSPOT_CONTENT_TYPE_ACTIVITY ? ContentState::ActivityContent
                                                                    : ContentState::LocationContent;
    emit contentChanged();
}
