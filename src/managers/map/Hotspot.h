#pragma once

#include "components/imageheader/ImageHeaderDataObjectDispatcher.h"
#include "platform/Sql.h"

/// One row of the hotspots table. An activity or a location also loads its coming times, and an activity
/// its prices, as soon as it knows which one it is.
class Hotspot : public ImageHeaderDataObjectDispatcher {
    Q_OBJECT
public:
    static constexpr auto HOTSPOT_CONTENT_TYPE_ACTIVITY = "activity";
    static constexpr auto HOTSPOT_CONTENT_TYPE_LOCATION = "location";

    /// One coming time of the activity or location.
    struct OpeningTime {
        /// A weekday name.
        QString day;
        QString opentime;
        QString closetime;
        /// Whether it is today.
        bool current = false;
    };

    /// The prices of one age group, in the order of the occurrences.
    struct AgePrices {
        QString age;
        QStringList prices;
    };

    /// Fills the fields in the order that starts the schedule load last, when the type is known.
    explicit Hotspot(const SqlRow &row);

    int id() const { return _id; }
    QString title() const { return _title; }
    QString content() const { return _content; }
    QString contentType() const { return _contentType; }
    const QList<OpeningTime> &openinghours() const { return _openinghours; }
    const QList<AgePrices> &prices() const { return _prices; }

signals:
    /// The times, and for an activity the prices, have arrived.
    void extraContentLoaded();

private:
    void setContentId(int contentId);

    int _id = -1;
    QString _title;
    QString _content;
    QString _contentType = HOTSPOT_CONTENT_TYPE_ACTIVITY;
    QList<OpeningTime> _openinghours;
    QList<AgePrices> _prices;
};
