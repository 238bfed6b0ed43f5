#include "managers/map/Hotspot.h"

#include "managers/activities/ActivitiesManager.h"
#include "managers/openinghours/OpeninghoursManager.h"

Hotspot::Hotspot(const SqlRow &row)
    : _id(row.integer("id")), _title(row.text("title")), _content(row.text("content")),
      _contentType(row.text("content_type"))
{
    setContentId(row.isNull("content_id") ? -1 : row.integer("content_id"));
    setHeaderImages(row.text("content_header_image"));
}

void Hotspot::setContentId(int contentId)
{
    if (contentId == -1)
        return;
    if (_contentType == HOTSPOT_CONTENT_TYPE_ACTIVITY) {
        ActivitiesManager &manager = ActivitiesManager::getInstance();
        connect(&manager, &ActivitiesManager::allActivitesLoaded, this, [this](const ActivitiesEvent &event) {
            if (event.requestId != _scheduleRequest)
                return;
            QList<SplitTime> times;
            for (const ActivityData &activity : event.activities) {
                times << activity.splittedTimeArray();
                const auto group = std::ranges::find(_prices, activity.age, &AgePrices::age);
                if (group == _prices.end())
                    _prices << AgePrices{activity.age, {activity.price}};
                else
                    group->prices << activity.price;
            }
            addTimes(times);
        });
        _scheduleRequest = manager.loadActivitesFromDatabaseByActivityId(contentId);
    } else if (_contentType == HOTSPOT_CONTENT_TYPE_LOCATION) {
        OpeninghoursManager &manager = OpeninghoursManager::getInstance();
        connect(&manager, &OpeninghoursManager::allOpeningHoursLoaded, this,
                [this](const OpeningHoursEvent &event) {
                    if (event.requestId != _scheduleRequest)
                        return;
                    QList<SplitTime> times;
                    for (const OpeningHoursData &hours : event.openingHours)
                        times << hours.splittedTimeArray();
                    addTimes(times);
                });
        _scheduleRequest = manager.loadOpeningHoursFromDatabaseByLocationId(contentId);
    }
}

void Hotspot::addTimes(const QList<SplitTime> &times)
{
    _scheduleRequest = RequestId::None;
    _openinghours = times;
    emit extraContentLoaded();
}
