#pragma once

#include "utils/DateUtils.h"

#include <QDateTime>
#include <QList>

#include <algorithm>
#include <functional>

/// Splits schedule rows, which come by local date, type and start, into one column a day, with a header row
/// above each run of a type.
namespace DayColumns {

/// As "Wednesday 16/06/27", in local time.
QString titleFor(const QDateTime &start);

template <class Record>
QList<QList<Record>> group(const QList<Record> &rows,
                           const std::function<Record(const QString &type)> &header)
{
    QList<QList<Record>> days;
    QDate date;
    QString runningType;
    for (const Record &row : rows) {
        const QDate rowDate = row.startTime.toLocalTime().date();
        if (days.isEmpty() || rowDate != date) {
            days.emplaceBack();
            date = rowDate;
            // A row without type at the start of a day gets no header.
            runningType = QString();
        }
        if (row.type != runningType) {
            days.last() << header(row.type);
            runningType = row.type;
        }
        days.last() << row;
    }
    return days;
}

/// The day of its rows; none for a column of one row. A row without type can come before the first header,
/// which has no times of its own.
template <class Record>
QString titleOf(const QList<Record> &column)
{
    if (column.size() < 2)
        return {};
    const auto row = std::ranges::find_if(column, [](const Record &record) { return !record.isHeader; });
    return row == column.end() ? QString() : titleFor(row->startTime);
}

} // namespace DayColumns
