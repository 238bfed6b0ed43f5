#pragma once

#include <QQuickItem>
#include <QUrl>

/// A pin on the map, as large as its picture. A release on it, not one that ends a pan of the map, is
/// handed to the layer.
class HotspotPin : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(HotspotPinBase)
    Q_PROPERTY(QUrl source MEMBER _source NOTIFY pinChanged)
    Q_PROPERTY(int index READ index NOTIFY pinChanged)
    Q_PROPERTY(int popupItemId READ popupItemId NOTIFY pinChanged)
    Q_PROPERTY(bool hasAction READ hasAction NOTIFY pinChanged)
public:
    static constexpr auto TYPE_FOOD = "food";
    static constexpr auto TYPE_POPUP = "popup";

    using QQuickItem::QQuickItem;

    void setSource(const QUrl &source);
    /// The main tab that the pin selects; -1 for none.
    int index() const { return _index; }
    void setGotoIndex(int index);
    /// The hotspot that the pin shows; -1 for none.
    int popupItemId() const { return _popupItemId; }
    void setOpenMapPopupItem(int id);
    /// A pin of an unknown type has none, and no picture.
    bool hasAction() const { return _index != -1 || _popupItemId != -1; }

    Q_INVOKABLE void releaseHandler() { emit pinReleased(this); }

signals:
    void pinChanged();
    void pinReleased(HotspotPin *pin);

private:
    QUrl _source;
    int _index = -1;
    int _popupItemId = -1;
};
