/*
 * Builds an opening hours entry from a database row, the inherited time range first, then its own
 * columns.
 */
#include "managers/openinghours/OpeningHoursData.h"

OpeningHoursData OpeningHoursData::fromRow(const SqlRow &row)
{
    OpeningHoursData data;
    static_cast<TimeData &>(data) = TimeData::fromRow(row);
    data.id = row.integer("id");
    data.type = row.text("type");
    data.title = row.text("title");
    return data;
}
