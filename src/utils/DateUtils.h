#pragma once

#include "platform/Singleton.h"

#include <QDate>

#include <optional>

/// Date texts and the week number, all in local time.
class DateUtils : public QObject, public Singleton<DateUtils> {
    Q_OBJECT
public:
    /// 0 is Sunday, 6 Saturday; any other day throws `std::invalid_argument`.
    static QString intToLocalizedDayOfWeek(int day);
    static QString twoDigits(int n);
    /// As "2027-03-07".
    static QString dateToDateStr(QDate date);

    /// Week 1 ends with the first Sunday on or after 4 January. Unlike in ISO 8601, no day belongs to a week
    /// of another year; the content is planned by these numbers.
    static int weekOf(QDate date);
    /// Worked out once and kept for the run.
    static int getCurrentWeek();

private:
    friend Singleton;
    DateUtils() = default;

    std::optional<int> _currentWeek;
};
