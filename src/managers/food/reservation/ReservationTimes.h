#pragma once

#include "managers/openinghours/OpeningHoursData.h"

/// The rules of a table's time: within the opening hours, up to half an hour before closing.
namespace ReservationTimes {

inline constexpr qint64 SecondsPerDay = 86'400;
inline constexpr qint64 ReservationSecondsIntoTheFuture = 7 * SecondsPerDay;
inline constexpr qint64 ReservationSecondsClosedBeforeEndTime = 1800;

/// The last moment of a range at which a table can still be had.
/// Invalid for a range without an end.
inline QDateTime lastReservable(const OpeningHoursData &range)
{
    return range.endTime.addSecs(-ReservationSecondsClosedBeforeEndTime);
}

bool fits(const QList<OpeningHoursData> &ranges, const QDateTime &time);
/// The ranges in which a table can still be had from now on.
QList<OpeningHoursData> stillReservable(const QList<OpeningHoursData> &ranges, const QDateTime &now);
/// A line "12:00 - 13:30" for every range, in their order, each ending in a line feed.
QString hoursText(const QList<OpeningHoursData> &ranges);

/// The server's texts of a moment, in UTC without leading zeros: "5-3-2027" and "9:5".
QString dateText(const QDateTime &moment);
QString timeText(const QDateTime &moment);
/// As "Fri Mar 5 09:05:00 GMT+0100 2027", in local time.
QString activityDateText(const QDateTime &moment);

} // namespace ReservationTimes
