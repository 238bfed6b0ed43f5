/*
 * Turns each request for activities into one SQL statement with bound values and passes it to run,
 * which queries the database and emits the signal that belongs to the request. Listeners share
 * these signals, so they tell their own answer by the request id that the load returned. A failed
 * statement takes the same path as a successful one, with no rows. The lists by day compare local
 * dates, while the current and next ones compare seconds.
 */
#include "managers/activities/ActivitiesManager.h"

#include "managers/activities/ActivityPage.h"
#include "managers/database/DatabaseManager.h"
#include "managers/openinghours/ScheduleSql.h"
#include "platform/Logger.h"

#include <algorithm>

namespace {

const Logger logger("ActivitiesManager");

using ScheduleSql::DisplayOrder;
using ScheduleSql::LocalDate;

constexpr int DaysAhead = 7;

/// The app's clock rather than the database's, so that both agree on what runs now.
qint64 nowInSeconds()
{
    return Clock::current().now().toSecsSinceEpoch();
}

// A limit of 3 appends " LIMIT 3"; 0 or less leaves the statement without a bound.
QString limited(const QString &text, int limit)
{
    return limit > 0 ? text + " LIMIT " + QString::number(limit) : text;
}

} // namespace

QString ActivitiesManager::getFormatedHTMLDescriptionForItem(const ActivityData &activity)
{
    return ActivityPage::fill(activity);
}

RequestId ActivitiesManager::loadActivitesFromDatabase()
{
    return run("loadActivitesFromDatabase",
               {"SELECT * FROM activities WHERE " + LocalDate + " >= :currentDate" + DisplayOrder,
                {{":currentDate", ScheduleSql::todayText()}},
                Preparation::Once},
               &ActivitiesManager::allActivitesLoaded);
}

RequestId ActivitiesManager::loadActivitesFromDatabaseByActivityId(int activityId)
{
    // Both bounds are inclusive, so the range covers eight dates: from the 1st, it runs through
    // the 8th.
    return run("loadActivitesFromDatabaseByActivityId",
               {"SELECT * FROM activities WHERE " + LocalDate + " >= :currentDate AND " + LocalDate
                    + " <= :nextDate AND activity_id = :activityId" + DisplayOrder,
                {{":currentDate", ScheduleSql::todayText()},
                 {":nextDate", ScheduleSql::dateText(ScheduleSql::today().addDays(DaysAhead))},
                 {":activityId", activityId}},
                Preparation::Once},
               &ActivitiesManager::allActivitesLoaded);
}

RequestId ActivitiesManager::loadActivityFromDatabase(int id)
{
    return run(
        "loadActivityFromDatabase",
        {"SELECT * FROM activities WHERE id = :activityId LIMIT 1", {{":activityId", id}}, Preparation::Once},
        &ActivitiesManager::oneActivityLoaded);
}

RequestId ActivitiesManager::loadCurrentActivitiesFromDatabase(int limit)
{
    // An activity that starts at this very second counts as running, one that ends at it does not.
    // The random order decides which rows survive the limit; the final true then has run put them
    // in order of start.
    return run("loadCurrentActivitiesFromDatabase",
               {limited("SELECT id, title, start_time, end_time FROM activities WHERE start_time <= :now AND "
                        "end_time > :now ORDER BY RANDOM()",
                        limit),
                {{":now", nowInSeconds()}}},
               &ActivitiesManager::currentActivitiesLoaded, true);
}

RequestId ActivitiesManager::loadNextActivitiesFromDatabase(int limit)
{
    // The date sorts before the random number, so the limit uses up the earliest dates first: with
    // a limit of 3, two activities today and five tomorrow, it gives both of today's and one of
    // tomorrow's by chance.
    return run("loadNextActivitiesFromDatabase",
               {limited("SELECT id, title, start_time, end_time FROM activities WHERE start_time >= :now "
                        "ORDER BY "
                            + LocalDate + ", RANDOM()",
                        limit),
                {{":now", nowInSeconds()}}},
               &ActivitiesManager::nextActivitiesLoaded, true);
}

RequestId ActivitiesManager::run(const char *what, SqlStatement statement, Announcement announce,
                                 bool sortByStart)
{
    logger.debug("{0}", what);
    // Runs after this method has returned, so it captures by value. The name is kept as a bare
    // pointer and must outlive the query, as the string literals passed here do.
    const auto answer = [this, what, announce, sortByStart](const SqlResult &result) {
        logger.debug("{0}, {1} rows loaded", what, result.rows.size());
        ActivitiesEvent event{result.requestId, {}};
        event.activities.reserve(result.rows.size());
        for (const SqlRow &row : result.rows)
            event.activities << ActivityData::fromRow(row);
        if (sortByStart)
            std::ranges::sort(event.activities, {}, &ActivityData::startTime);
        emit(this->*announce)(event);
    };
    // A table that lacks a column fails the statement; answered as empty, its screen stops loading.
    return DatabaseManager::getInstance().executeQuery(
        std::move(statement), this, answer, [answer](const SqlError &error) {
            logger.error("databaseQueryErrorHandler, error: '{0}', details: '{1}'", error.message,
                         error.details);
            // The failed request's id goes along with the empty list, so the waiting screen still
            // recognises its answer.
            answer({error.requestId, {}});
        });
}
