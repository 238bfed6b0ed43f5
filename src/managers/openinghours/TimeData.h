#pragma once

#include "platform/Sql.h"

#include <QDateTime>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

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

    bool operator==(const SplitTime &) const = default;
};

/// A range of a schedule, read from two columns of unix seconds and shown in the device's time zone.
/// Its texts are made when they are first read, as a long schedule shows few of its rows, and then kept.
class TimeData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QDateTime startTime MEMBER startTime CONSTANT)
    Q_PROPERTY(QDateTime endTime MEMBER endTime CONSTANT)
    Q_PROPERTY(QString formatedTime READ formatedTime CONSTANT)
    Q_PROPERTY(SplitTime splittedTimeArray READ splittedTimeArray CONSTANT)
public:
    /// A NULL column is a missing end, which shows as "00:00"; any other value counts as unsigned 32-bit
    /// seconds.
    static TimeData fromRow(const SqlRow &row);
    /// As "09.30".
    static QString timeText(const QDateTime &time);

    /// As "09.30 - 17.00", unless a text was given.
    QString formatedTime() const;
    /// A header row puts its column caption here.
    void setFormatedTime(const QString &text) { _formatedTime = text; }
    SplitTime splittedTimeArray() const;

    bool operator==(const TimeData &other) const;

    QDateTime startTime;
    QDateTime endTime;

private:
    mutable std::optional<QString> _formatedTime;
    mutable std::optional<SplitTime> _splittedTime;
};
