#pragma once

#include "platform/Sql.h"

#include <QDateTime>

/// The weekday, open and close texts of a range, and whether it starts today.
struct SplitTime {
    Q_GADGET
    QML_VALUE_TYPE(splitTime)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString opentime MEMBER openTime CONSTANT)
    Q_PROPERTY(QString closetime MEMBER closeTime CONSTANT)
    /// 1 or 0; undefined unless both ends exist.
    Q_PROPERTY(QVariant current READ currentValue CONSTANT)
public:
    QString day;
    QString openTime;
    QString closeTime;
    std::optional<bool> current;

    QVariant currentValue() const { return current ? QVariant(int(*current)) : QVariant(); }
};

/// A range of a schedule, read from two columns of unix seconds and shown in the device's time zone.
struct TimeData {
    Q_GADGET
    Q_PROPERTY(QDateTime startTime MEMBER startTime CONSTANT)
    Q_PROPERTY(QDateTime endTime MEMBER endTime CONSTANT)
    Q_PROPERTY(QString formatedTime MEMBER formatedTime CONSTANT)
    Q_PROPERTY(SplitTime splittedTimeArray MEMBER splittedTimeArray CONSTANT)
public:
    /// An invalid end stands for one that is missing, and gives "00:00".
    static TimeData between(const QDateTime &start, const QDateTime &end);
    /// A NULL column is a missing end; any other value counts as unsigned 32-bit seconds.
    static TimeData fromRow(const SqlRow &row);
    /// As "09.30".
    static QString timeText(const QDateTime &time);

    QDateTime startTime;
    QDateTime endTime;
    /// A header row puts its column caption here.
    QString formatedTime;
    SplitTime splittedTimeArray;
};
