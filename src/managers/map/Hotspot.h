#pragma once

#include "components/imageheader/ImageHeaderDataObjectDispatcher.h"
#include "managers/openinghours/TimeData.h"
#include "platform/Sql.h"

/// One row of the hotspots table. An activity or a location also loads its coming times, and an activity
/// its prices, as soon as it knows which one it is.
class Hotspot : public ImageHeaderDataObjectDispatcher {
    Q_OBJECT
public:
    static constexpr auto HOTSPOT_CONTENT_TYPE_ACTIVITY = "activity";
    static constexpr auto HOTSPOT_CONTENT_TYPE_LOCATION = "location";

    /// The prices of one age group, in the order of the occurrences.
    struct AgePrices {
        QString age;
        QStringList prices;
    };

    /// Starts loading the schedule at once.
    explicit Hotspot(const SqlRow &row);

    int id() const { return _id; }
    QString title() const { return _title; }
    QString content() const { return _content; }
    QString contentType() const { return _contentType; }
    /// Of the coming times, in order.
    const QList<SplitTime> &openinghours() const { return _openinghours; }
    const QList<AgePrices> &prices() const { return _prices; }

signals:
    void extraContentLoaded();

private:
    void setContentId(int contentId);
    void addTimes(const QList<SplitTime> &times);

    int _id;
    QString _title;
    QString _content;
    QString _contentType;
    QList<SplitTime> _openinghours;
    QList<AgePrices> _prices;
    RequestId _scheduleRequest = RequestId::None;
};
