#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// A row of the home's list of activities running now and starting next.
struct HomeListRow {
    Q_GADGET
    QML_VALUE_TYPE(homeListRow)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString renderMode MEMBER renderMode CONSTANT)
public:
    static constexpr auto MODE_ITEM = "item";
    static constexpr auto MODE_HEADER = "header";
    static constexpr auto MODE_MORE = "more";

    QString label;
    QString time;
    /// The badge of the row's place in its block.
    QUrl icon;
    /// Of an activity; -1 on other rows.
    int id = -1;
    /// Empty on a place without an activity, which is drawn as an item.
    QString renderMode;
};

/// What the list shows of an activity.
struct HomeActivity {
    int id = -1;
    QString title;
    QString time;
};

namespace HomeListRows {

/// A header and `places` rows per block, filled up with rows that say there is nothing; `withMore` ends each
/// block with a row to all activities. `nextFirst` puts the next block above the current one.
QList<HomeListRow> build(const QList<HomeActivity> &current, const QList<HomeActivity> &next, int places,
                         bool withMore, bool nextFirst);

} // namespace HomeListRows
