/*
 * Turns two columns of unix seconds into a time range and the texts shown for it. The texts are
 * made from the two instants on first read and then kept, so a later change of startTime or
 * endTime does not reach a text already made.
 */
#include "managers/openinghours/TimeData.h"

#include "platform/Clock.h"
#include "utils/DateUtils.h"

#include <cmath>

namespace {

QDateTime instantOf(const SqlRow &row, const QString &column)
{
    // A value too large for whole seconds, or not a number, counts as missing.
    const double value = row.number(column);
    // The negated comparison also catches NaN, for which every "less than" is false. 2^63 is the
    // first value too large for qint64.
    if (row.isNull(column) || !(std::abs(value) < 0x1p63))
        return {};
    // The step through qint64 keeps negative values defined; the second cast then wraps modulo
    // 2^32, so -1 becomes 4294967295.
    const auto seconds = static_cast<quint32>(static_cast<qint64>(value));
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

TimeData TimeData::fromRow(const SqlRow &row)
{
    TimeData range;
    range.startTime = instantOf(row, "start_time");
    range.endTime = instantOf(row, "end_time");
    return range;
}

QString TimeData::formatedTime() const
{
    if (!_formatedTime)
        _formatedTime = timeText(startTime) + " - " + timeText(endTime);
    return *_formatedTime;
}

SplitTime TimeData::splittedTimeArray() const
{
    if (_splittedTime)
        return *_splittedTime;
    SplitTime &split =
        _splittedTime.emplace(SplitTime{.openTime = timeText(startTime), .closeTime = timeText(endTime)});
    if (startTime.isValid()) {
        const QDate day = startTime.toLocalTime().date();
        // Qt numbers Monday 1 to Sunday 7; the remainder makes Sunday 0 and leaves Wednesday at 3.
        split.day = DateUtils::intToLocalizedDayOfWeek(day.dayOfWeek() % 7);
        if (endTime.isValid())
            split.current = day == Clock::current().now().toLocalTime().date();
    }
    return split;
}

bool TimeData::operator==(const TimeData &other) const
{
    return startTime == other.startTime && endTime == other.endTime && formatedTime() == other.formatedTime();
}
