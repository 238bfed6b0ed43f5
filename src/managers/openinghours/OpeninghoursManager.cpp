/*
 * Answers requests for opening hours by querying the database and announcing the rows in a signal.
 * The public loads only build a statement with bound values and choose the signal; `run` sends it,
 * converts the rows and emits the event. The id that a load returns comes back in its event, so
 * callers can tell apart requests that are under way together.
 */
#include "managers/openinghours/OpeninghoursManager.h"

#include "managers/database/DatabaseManager.h"
#include "managers/openinghours/ScheduleSql.h"
#include "platform/Logger.h"

namespace {

const Logger logger("OpeninghoursManager");

using ScheduleSql::DisplayOrder;
using ScheduleSql::LocalDate;

/// The park's database knows the restaurant of the two names by its second one.
QString restaurantNameInDatabase(const QString &name)
{
    // Only the comparison ignores case: "Tavolotti + Emberhall" becomes "Emberhall", while other
    // names pass through with their case unchanged.
    return name.toLower() == "tavolotti + emberhall" ? "Emberhall" : name;
}

} // namespace

RequestId OpeninghoursManager::loadOpeningHoursFromDatabase()
{
    return run("loadOpeningHoursFromDatabase",
               {"SELECT * FROM opening_hours WHERE " + LocalDate + " >= :currentDate" + DisplayOrder,
                {{":currentDate", ScheduleSql::todayText()}},
                Preparation::Once},
               &OpeninghoursManager::allOpeningHoursLoaded);
}

RequestId OpeninghoursManager::loadRestaurantOpeningHoursFromDatabase(const QString &restaurant)
{
    // The name is bound without added wildcards, so it has to match the whole column value unless
    // it holds % or _ itself.
    return run(
        "loadRestaurantOpeningHoursFromDatabase",
        {"SELECT * FROM opening_hours WHERE assoc_restaurant_formula LIKE :restaurant AND " + LocalDate
             + " >= :currentDate" + DisplayOrder,
         {{":restaurant", restaurantNameInDatabase(restaurant)}, {":currentDate", ScheduleSql::todayText()}}},
        &OpeninghoursManager::allOpeningHoursLoaded);
}

// The name is wrapped in %, so "Emberhall" also matches a longer value that contains it. The date
// is tested for equality with the start, so a range that runs past midnight belongs to the day on
// which it begins.
RequestId OpeninghoursManager::loadOpeningHoursForDayFromDatabase(const QString &restaurant, QDate day)
{
    // By start, since the reservation form takes the first and the last row as the bounds of the day.
    return run("loadOpeningHoursForDayFromDatabase",
               {"SELECT * FROM opening_hours WHERE assoc_restaurant_formula LIKE :restaurant AND " + LocalDate
                    + " = :dayDate ORDER BY start_time",
                {{":restaurant", '%' + restaurantNameInDatabase(restaurant) + '%'},
                 {":dayDate", ScheduleSql::dateText(day)}}},
               &OpeninghoursManager::allOpeningHoursLoaded);
}

RequestId OpeninghoursManager::loadOpeningHoursFromDatabaseByLocationId(int locationId)
{
    // The ordering comes before the limit, so the earliest rows are kept. The limit counts rows
    // and not days: a day with two rows uses up two of the seven.
    return run("loadOpeningHoursFromDatabaseByLocationId",
               {"SELECT * FROM opening_hours WHERE " + LocalDate
                    + " >= :currentDate AND location_id = :locationId" + DisplayOrder + " LIMIT 7",
                {{":currentDate", ScheduleSql::todayText()}, {":locationId", locationId}},
                Preparation::Once},
               &OpeninghoursManager::allOpeningHoursLoaded);
}

RequestId OpeninghoursManager::loadOpeningHourFromDatabase(int openingHourId)
{
    return run("loadOpeningHourFromDatabase",
               {"SELECT * FROM opening_hours WHERE id = :openingHourId LIMIT 1",
                {{":openingHourId", openingHourId}},
                Preparation::Once},
               &OpeninghoursManager::oneOpeningHourLoaded);
}

// `what` is kept as a bare pointer and read again when the answer arrives, so it must outlive the
// query; the callers pass string literals.
RequestId OpeninghoursManager::run(const char *what, SqlStatement statement, Announcement announce)
{
    logger.debug("{0}", what);
    const auto answer = [this, what, announce](const SqlResult &result) {
        logger.debug("{0}, {1} rows loaded", what, result.rows.size());
        OpeningHoursEvent event{result.requestId, {}};
        event.openingHours.reserve(result.rows.size());
        for (const SqlRow &row : result.rows)
            event.openingHours << OpeningHoursData::fromRow(row);
        emit(this->*announce)(event);
    };
    // A table that lacks a column fails the statement; answered as empty, its screen stops loading.
    return DatabaseManager::getInstance().executeQuery(
        std::move(statement), this, answer, [answer](const SqlError &error) {
            logger.error("databaseQueryErrorHandler, error: '{0}'", error.details);
            // The id of the failed request is passed on, so that the waiting caller recognises the
            // empty answer as its own.
            answer({error.requestId, {}});
        });
}
