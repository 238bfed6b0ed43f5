/*
 * Turns days and dates into text and numbers the weeks of a year, each ending on a Sunday; the
 * current week is kept in the singleton after its first use.
 */
#include "utils/DateUtils.h"

#include "platform/Clock.h"
#include "platform/LocalizedStrings.h"

#include <stdexcept>

namespace {
constexpr int DaysPerWeek = 7;
}

QString DateUtils::intToLocalizedDayOfWeek(int day)
{
    if (day < 0 || day >= DaysPerWeek)
        throw std::invalid_argument("Invalid day int, a value from 0 to 6 is required.");
    return localized("DAY_OF_WEEK_" + QString::number(day));
}

QString DateUtils::twoDigits(int n)
{
    return (n < 10 ? "0" : "") + QString::number(n);
}

QString DateUtils::dateToDateStr(QDate date)
{
    return QString::number(date.year()) + '-' + twoDigits(date.month()) + '-' + twoDigits(date.day());
}

int DateUtils::weekOf(QDate date)
{
    const QDate fourthOfJanuary(date.year(), 1, 4);
    const QDate endOfFirstWeek = fourthOfJanuary.addDays(Qt::Sunday - fourthOfJanuary.dayOfWeek());
    // Days up to the end of the first week count as 0 and stay in week 1.
    const int daysAfter = std::max(0, static_cast<int>(endOfFirstWeek.daysTo(date)));
    // Rounds up to whole weeks. If 4 January is a Monday, week 1 ends on the 10th; the 11th gives
    // 1 + 7 / 7 = 2, and the 17th 1 + 13 / 7, also 2.
    return 1 + (daysAfter + DaysPerWeek - 1) / DaysPerWeek;
}

int DateUtils::getCurrentWeek()
{
    std::optional<int> &week = getInstance()._currentWeek;
    if (!week)
        week = weekOf(Clock::current().now().date());
    return *week;
}
