#pragma once

#include "components/containers/columns/PagedColumn.h"

#include <QAbstractItemModel>

/// One day's column of a schedule: a title row above a list whose rows exist only while the column is
/// near the view.
class ScheduleList : public PagedColumn {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the day columns")
    Q_PROPERTY(QString listTitle MEMBER _listTitle NOTIFY listTitleChanged)
    Q_PROPERTY(QAbstractItemModel *listData READ listData CONSTANT)
public:
    using PagedColumn::PagedColumn;

    virtual QAbstractItemModel *listData() = 0;
    void setListTitle(const QString &title);

signals:
    void listTitleChanged();

private:
    QString _listTitle;
};
