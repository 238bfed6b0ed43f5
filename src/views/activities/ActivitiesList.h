#pragma once

#include "managers/activities/ActivityData.h"
#include "ui/RowModel.h"
#include "views/schedules/ScheduleList.h"

/// A titled column of activities, grouped under header rows with the column captions.
class ActivitiesList : public ScheduleList {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivitiesListBase)
public:
    using ScheduleList::ScheduleList;

    QAbstractItemModel *listData() override { return &_rows; }
    const QList<ActivityData> &rows() const { return _rows.rows(); }
    void setRows(const QList<ActivityData> &rows) { _rows.setRows(rows); }

    /// A header row of the activities lists.
    static ActivityData headerFor(const QString &type);

    /// A tap on a row: an activity is announced, a header ignored.
    Q_INVOKABLE void choose(int index);

signals:
    void activitySelected(const ActivityData &item);

private:
    RowModel<ActivityData> _rows{this};
};
