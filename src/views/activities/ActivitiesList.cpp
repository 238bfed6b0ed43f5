/*
 * Builds the caption rows that head each group of activities, and passes on taps on activities
 * only.
 */
#include "views/activities/ActivitiesList.h"

#include "platform/LocalizedStrings.h"

ActivityData ActivitiesList::headerFor(const QString &type)
{
    ActivityData header;
    header.isHeader = true;
    // The group's type takes the title's place; the other columns get localised captions.
    header.title = type;
    header.setFormatedTime(localized("ACTIVITIES_LIST_HEADER_TIME"));
    header.age = localized("ACTIVITIES_LIST_HEADER_AGE");
    header.price = localized("ACTIVITIES_LIST_HEADER_PRICE");
    header.location = localized("ACTIVITIES_LIST_HEADER_LOCATION");
    return header;
}

void ActivitiesList::choose(int index)
{
    // Headers and activities share one model, so the index counts both.
    const ActivityData *row = _rows.rowAt(index);
    if (row && !row->isHeader)
        emit activitySelected(*row);
}
