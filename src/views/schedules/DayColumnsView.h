#pragma once

#include "components/containers/columns/ColumnBasedLayoutContainer.h"
#include "platform/Layouts.h"
#include "views/QMBaseView.h"
#include "views/schedules/DayColumns.h"
#include "views/schedules/ScheduleList.h"

/// A section screen that shows a schedule as one paged column a day: loading until its answer arrives,
/// then the columns or a notice that there are none.
class DayColumnsView : public QMBaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the schedule screens")
    Q_PROPERTY(ColumnBasedLayoutContainer *columnBasedLayoutContainer MEMBER _container REQUIRED)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY stateChanged)
public:
    using QMBaseView::QMBaseView;

    bool isLoading() const { return _loading; }
    bool isEmpty() const { return _empty; }

signals:
    void stateChanged();

protected:
    /// Builds a column of the layout `List` for each day, in order, and ends the loading.
    template <class List, class Record>
    QList<List *> showDays(const QString &layout, const QList<Record> &rows,
                           const std::function<Record(const QString &type)> &header)
    {
        QList<List *> columns;
        for (const QList<Record> &day : DayColumns::group(rows, header)) {
            List *column = createLayout<List>(layout, _container);
            column->setListTitle(DayColumns::titleOf(day));
            column->setRows(day);
            _container->addColumn(column);
            columns << column;
        }
        finishLoading(columns.isEmpty());
        return columns;
    }

private:
    void finishLoading(bool empty);

    ColumnBasedLayoutContainer *_container = nullptr;
    bool _loading = true;
    bool _empty = false;
};
