#pragma once

#include "platform/Clock.h"
#include "utils/DateUtils.h"

/// What the statements on the schedule tables share: they compare and order by the device's local dates.
namespace ScheduleSql {

inline const QString LocalDate = "DATE(start_time, 'unixepoch', 'localtime')";
inline const QString DisplayOrder =
    " ORDER BY " + LocalDate + ", type, TIME(start_time, 'unixepoch', 'localtime')";

inline QDate today()
{
    return Clock::current().now().toLocalTime().date();
}

/// As the statements compare it, "2027-06-16".
inline QString dateText(QDate date)
{
    return DateUtils::dateToDateStr(date);
}

inline QString todayText()
{
    return dateText(today());
}

} // namespace ScheduleSql
