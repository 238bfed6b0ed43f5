/*
 * Turns a moment into the heading of its day's column.
 */
#include "views/schedules/DayColumns.h"

QString DayColumns::titleFor(const QDateTime &start)
{
    const QDate day = start.toLocalTime().date();
    // Qt numbers Sunday 7, which the remainder turns into 0; Monday to Saturday stay 1 to 6.
    return DateUtils::intToLocalizedDayOfWeek(day.dayOfWeek() % 7) + ' ' + DateUtils::twoDigits(day.day())
           + '/' + DateUtils::twoDigits(day.month()) + '/' + DateUtils::twoDigits(day.year() % 100);
}
