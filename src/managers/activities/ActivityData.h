#pragma once

#include "managers/openinghours/TimeData.h"

/// One occurrence of an activity, or a header that a list puts above a type with the column captions.
struct ActivityData : TimeData {
    Q_GADGET
    QML_VALUE_TYPE(activityData)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString age MEMBER age CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString location MEMBER location CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString video MEMBER video CONSTANT)
    Q_PROPERTY(bool isHeader MEMBER isHeader CONSTANT)
public:
    /// Columns that the row lacks stay null.
    static ActivityData fromRow(const SqlRow &row);

    int id = 0;
    QString type;
    QString title;
    QString age;
    QString price;
    QString location;
    /// Markup, from the park's own content.
    QString description;
    QString note;
    /// The path on the content server; empty for none.
    QString video;
    bool isHeader = false;

    bool operator==(const ActivityData &) const = default;
};

/// The answer to one request of `ActivitiesManager`.
struct ActivitiesEvent {
    RequestId requestId = RequestId::None;
    QList<ActivityData> activities;
};
