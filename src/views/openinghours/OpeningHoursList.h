#pragma once

#include "managers/openinghours/OpeningHoursData.h"
#include "ui/RowModel.h"
#include "views/schedules/ScheduleList.h"

/// A titled column of opening hours, grouped under header rows.
class OpeningHoursList : public ScheduleList {
    Q_OBJECT
    QML_NAMED_ELEMENT(OpeningHoursListBase)
public:
    using ScheduleList::ScheduleList;

    QAbstractItemModel *listData() override { return &_rows; }
    const QList<OpeningHoursData> &rows() const { return _rows.rows(); }
    void setRows(const QList<OpeningHoursData> &rows) { _rows.setRows(rows); }

    /// A header row of the opening-hours lists.
    static OpeningHoursData headerFor(const QString &type);

private:
    RowModel<OpeningHoursData> _rows{this};
};
