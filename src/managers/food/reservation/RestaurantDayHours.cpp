/*
 * Queries the park database for one restaurant's opening ranges on one day and hands them to the
 * handler as local times. The returned id comes again with the answer, so a caller can tell which
 * load it belongs to. A day without ranges yields an empty list.
 */
#include "managers/food/reservation/RestaurantDayHours.h"

#include "managers/database/DatabaseManager.h"
#include "platform/Logger.h"
#include "utils/DateUtils.h"

namespace {

const Logger logger("RestaurantDayHours");

QDateTime fromSeconds(const SqlRow &row, const QString &column)
{
    // The cast reads the seconds as unsigned 32 bits: 2147483648 is a moment in January 2038, not
    // a negative number.
    return QDateTime::fromSecsSinceEpoch(static_cast<quint32>(row.integer(column))).toLocalTime();
}

} // namespace

RequestId RestaurantDayHours::load(const QString &restaurant, QDate day, QObject *context, Handler handler)
{
    logger.debug("load");
    // The start is compared as a local day, so a range from 00:30 belongs to that day even where
    // UTC still has the day before.
    return DatabaseManager::getInstance().executeQuery(
        {"SELECT start_time, end_time FROM opening_hours WHERE assoc_restaurant_formula LIKE :restaurant"
         " AND DATE(start_time, 'unixepoch', 'localtime') = :day ORDER BY start_time",
         {{":restaurant", '%' + restaurant + '%'}, {":day", DateUtils::dateToDateStr(day)}}},
        context,
        [handler](const SqlResult &result) {
            logger.debug("load, {0} rows loaded", result.rows.size());
            QList<OpeningRange> ranges;
            for (const SqlRow &row : result.rows)
                ranges << OpeningRange{fromSeconds(row, "start_time"), fromSeconds(row, "end_time")};
            handler(result.requestId, ranges);
        },
        [](const SqlError &error) { logger.error("load, error: {0}", error.message); });
}
