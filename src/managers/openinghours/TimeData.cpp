#include "managers/openinghours/TimeData.h"

#include "platform/Clock.h"
#include "utils/DateUtils.h"

namespace {

QDateTime instantOf(const SqlRow &row, const QString &column)
{
    if (row.isNull(column))
        return {};
    const auto seconds = static_cast<quint32>(static_cast<qint64>(row.number(column)));
    return QDateTime::fromSecsSinceEpoch(seconds);
}

} // namespace

QString TimeData::timeText(const QDateTime &time)
{
    if (!time.isValid())
        return "00:00";
    const QTime local = time.toLocalTime().time();
    return DateUtils::twoDigits(local.hour()) + '.' + DateUtils::twoDigits(local.minute());
}

TimeData TimeData::between(const QDateTime &start, const QDateTime &end)
{
    TimeData range{.startTime = start, .endTime = end};
    range.splittedTimeArray.openTime = timeText(start);
    range.splittedTimeArray.closeTime = timeText(end);
    range.formatedTime = range.splittedTimeArray.openTime + " - " + range.splittedTimeArray.closeTime;
    if (start.isValid()) {
        const QDate day = start.toLocalTime().date();
        range.splittedTimeArray.day = DateUtils::intToLocalizedDayOfWeek(day.dayOfWeek() % 7);
        if (end.isValid())
            range.splittedTimeArray.current = day == Clock::current().now().toLocalTime().date();
    }
    return range;
}

TimeData TimeData::fromRow(const SqlRow &row)
{
    return between(instantOf(row, "start_time"), instantOf(row, "end_time"));
}
