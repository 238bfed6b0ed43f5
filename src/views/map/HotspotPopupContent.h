#pragma once

#include "ui/RowModel.h"

#include <QQuickItem>

class Hotspot;

/// A row of a hotspot's times: the day shows on the first row of each day only.
struct OpeningTimeRow {
    Q_GADGET
    QML_VALUE_TYPE(openingTimeRow)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString opentime MEMBER opentime CONSTANT)
    Q_PROPERTY(QString closetime MEMBER closetime CONSTANT)
    Q_PROPERTY(bool today MEMBER today CONSTANT)
public:
    QString day;
    QString opentime;
    QString closetime;
    bool today = false;
};

/// A row of an activity's prices: the first price of an age group.
struct PriceRow {
    Q_GADGET
    QML_VALUE_TYPE(priceRow)
    Q_PROPERTY(QString age MEMBER age CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
public:
    QString age;
    QString price;
};

/// The body of a hotspot's window: header pictures, title and text, then the times of a location, or the
/// prices and times of an activity.
class HotspotPopupContent : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(HotspotPopupContentBase)
    Q_PROPERTY(QString title MEMBER _title NOTIFY contentChanged)
    Q_PROPERTY(QString content MEMBER _content NOTIFY contentChanged)
    Q_PROPERTY(QVariantList images MEMBER _images NOTIFY contentChanged)
    Q_PROPERTY(ContentState contentState MEMBER _state NOTIFY contentChanged)
    Q_PROPERTY(QAbstractItemModel *openingTimes READ openingTimes CONSTANT)
    Q_PROPERTY(QAbstractItemModel *priceRows READ priceRows CONSTANT)
public:
    enum class ContentState { RegularContent, LocationContent, ActivityContent };
    Q_ENUM(ContentState)

    using QQuickItem::QQuickItem;

    QAbstractItemModel *openingTimes() { return &_openingTimes; }
    QAbstractItemModel *priceRows() { return &_priceRows; }

    void showHotspot(const Hotspot &hotspot);
    /// The times and prices that the hotspot has loaded.
    void showExtraContent(const Hotspot &hotspot);

signals:
    void contentChanged();

private:
    QString _title;
    QString _content;
    QVariantList _images;
    QString _contentType;
    ContentState _state = ContentState::RegularContent;
    RowModel<OpeningTimeRow> _openingTimes{this};
    RowModel<PriceRow> _priceRows{this};
};
