/*
 * Sets a column's title through a helper that also gets the signal for it.
 */
#include "views/schedules/ScheduleList.h"

void ScheduleList::setListTitle(const QString &title)
{
    setAndNotify(this, _listTitle, title, &ScheduleList::listTitleChanged);
}
