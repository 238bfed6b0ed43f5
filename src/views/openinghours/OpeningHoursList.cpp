/*
 * Makes a header row from a type's name, with a localized heading in the time field.
 */
#include "views/openinghours/OpeningHoursList.h"

#include "platform/LocalizedStrings.h"

OpeningHoursData OpeningHoursList::headerFor(const QString &type)
{
    OpeningHoursData header;
    header.isHeader = true;
    header.title = type;
    header.setFormatedTime(localized("ACTIVITIES_LIST_HEADER_TIME"));
    return header;
}
