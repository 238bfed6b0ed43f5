/*
 * Builds the home list from two blocks of the same shape. Their length depends on the places and
 * the closing row, not on how many activities there are, so nextFirst changes nothing but their
 * order.
 */
#include "views/home/HomeListRows.h"

#include "platform/LocalizedStrings.h"
#include "utils/graphics/ParkHomeViewGraphics.h"

namespace {

QUrl badge(int place)
{
    switch (place) {
    case 0:
        return ParkHomeViewGraphics::list1Icon();
    case 1:
        return ParkHomeViewGraphics::list2Icon();
    case 2:
        return ParkHomeViewGraphics::list3Icon();
    default:
        return {};
    }
}

QList<HomeListRow> block(const char *headerKey, const QList<HomeActivity> &activities, int places,
                         bool withMore)
{
    QList<HomeListRow> rows{{.label = localized(headerKey),
                             .time = localized("ACTIVITIES_LIST_HEADER_TIME"),
                             .renderMode = HomeListRow::MODE_HEADER}};
    for (int place = 0; place < places; ++place) {
        // With three places and one activity, the first row is the activity and the other two are
        // fillers with the second and third badge. Activities beyond the places are left out.
        if (place < activities.size()) {
            const HomeActivity &activity = activities[place];
            rows << HomeListRow{activity.title, activity.time, badge(place), activity.id,
                                HomeListRow::MODE_ITEM};
        } else {
            // Keeps the id of -1 and an empty renderMode, which ParkHomeView::activitySelected
            // takes as a row that does nothing.
            rows << HomeListRow{.label = localized("HOME_NO_ACTIVITY"), .icon = badge(place)};
        }
    }
    if (withMore)
        rows << HomeListRow{.label = localized("HOME_ALL_ACTIVITIES"), .renderMode = HomeListRow::MODE_MORE};
    return rows;
}

} // namespace

QList<HomeListRow> HomeListRows::build(const QList<HomeActivity> &current, const QList<HomeActivity> &next,
                                       int places, bool withMore, bool nextFirst)
{
    QList<HomeListRow> now = block("HOME_NOW", current, places, withMore);
    QList<HomeListRow> later = block("HOME_NEXT", next, places, withMore);
    return nextFirst ? later + now : now + later;
}
