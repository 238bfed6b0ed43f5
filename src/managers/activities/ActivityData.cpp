/*
 * Builds an activity from a database row by column name.
 */
#include "managers/activities/ActivityData.h"

ActivityData ActivityData::fromRow(const SqlRow &row)
{
    ActivityData data;
    // The cast assigns only the inherited part; isHeader keeps its default, as a row is never a
    // header.
    static_cast<TimeData &>(data) = TimeData::fromRow(row);
    data.id = row.integer("id");
    data.type = row.text("type");
    data.title = row.text("title");
    data.age = row.text("age");
    data.price = row.text("price");
    data.location = row.text("location");
    data.description = row.text("description");
    data.note = row.text("note");
    data.video = row.text("videopath");
    return data;
}
