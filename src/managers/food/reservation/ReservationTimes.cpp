/*
 * Decides at which moments a table can be had and writes moments as texts. The checks and
 * hoursText share lastReservable, so the hours shown to the guest end where fits stops accepting.
 * hoursText and activityDateText use local time, dateText and timeText use UTC.
 */
#include "managers/food/reservation/ReservationTimes.h"

#include "utils/DateUtils.h"

#include <QLocale>

namespace ReservationTimes {

// Both ends count: for a range from 12:00 to 14:00, 12:00 and 13:30 fit and 13:31 does not. A
// range without an end fits nothing.
bool fits(const QList<OpeningHoursData> &ranges, const QDateTime &time)
{
    return std::ranges::any_of(ranges, [&time](const OpeningHoursData &range) {
        return lastReservable(range).isValid() && range.startTime <= time && time <= lastReservable(range);
    });
}

QList<OpeningHoursData> stillReservable(const QList<OpeningHoursData> &ranges, const QDateTime &now)
{
    QList<OpeningHoursData> ahead;
    // Only the end is compared, so a range that has not begun yet stays in.
    std::ranges::copy_if(ranges, std::back_inserter(ahead),
                         [&now](const OpeningHoursData &range) { return lastReservable(range) >= now; });
    return ahead;
}

QString hoursText(const QList<OpeningHoursData> &ranges)
{
    const auto clock = [](const QDateTime &moment) {
        if (!moment.isValid())
            return QString("--:--");
        const QTime time = moment.toLocalTime().time();
        return DateUtils::twoDigits(time.hour()) + ':' + DateUtils::twoDigits(time.minute());
    };
    QString text;
    for (const OpeningHoursData &range : ranges)
        text += clock(range.startTime) + " - " + clock(lastReservable(range)) + '\n';
    return text;
}

QString dateText(const QDateTime &moment)
{
    // The UTC day can differ from the local one: 00:30 on 5 March at GMT+1 is still 4 March here.
    const QDate date = moment.toUTC().date();
    return QString("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString timeText(const QDateTime &moment)
{
    const QTime time = moment.toUTC().time();
    return QString("%1:%2").arg(time.hour()).arg(time.minute());
}

QString activityDateText(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    const int offsetMinutes = local.offsetFromUtc() / 60;
    // The sign is written apart and the digits come from the absolute value: -210 minutes gives
    // "-0330".
    const QString offset = QString("%1%2%3")
                               .arg(offsetMinutes < 0 ? '-' : '+')
                               .arg(std::abs(offsetMinutes) / 60, 2, 10, QChar('0'))
                               .arg(std::abs(offsetMinutes) % 60, 2, 10, QChar('0'));
    return QLocale::c().toString(local, "ddd MMM d HH:mm:ss") + " GMT" + offset + ' '
           + QString::number(local.date().year());
}

} // namespace ReservationTimes
