#pragma once

#include "managers/openinghours/TimeData.h"

/// One row of the park's opening hours, or a header that a list puts above a type.
struct OpeningHoursData : TimeData {
    Q_GADGET
    QML_VALUE_TYPE(openingHoursData)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool isHeader MEMBER isHeader CONSTANT)
public:
    static OpeningHoursData fromRow(const SqlRow &row);

    int id = 0;
    /// Null when the row has none.
    QString type;
    QString title;
    bool isHeader = false;

    bool operator==(const OpeningHoursData &) const = default;
};

/// The answer to one request of `OpeninghoursManager`, in the order of the rows.
struct OpeningHoursEvent {
    RequestId requestId = RequestId::None;
    QList<OpeningHoursData> openingHours;
};
