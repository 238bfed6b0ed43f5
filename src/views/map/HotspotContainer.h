#pragma once

#include "platform/TransitionMarker.h"
#include "views/map/HotspotList.h"
#include "views/map/HotspotPin.h"

#include <QPointer>

class HotspotPopup;

/// The pins of the map, from the park's hotspot list. A food pin opens the eat-and-drink section, a popup
/// pin the window of its hotspot; one such window at most is loading or open.
class HotspotContainer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    using QQuickItem::QQuickItem;

    /// A path in the park's content.
    void setXmlListUrl(const QString &path);
    /// Replaces the pins by those of the list; a load still under way is started again.
    void loadList();

    QList<HotspotPin *> pins() const;

private:
    void createPinsWithXMLList(const std::vector<HotspotListEntry> &entries);
    void pinReleased(HotspotPin *pin);

    QString _xmlListPath;
    QUrl _xmlListUrl;
    quint64 _load = 0;
    /// Until the pins of the last load are there, the screen is not at rest.
    TransitionMarker _loading;
    QList<QPointer<HotspotPin>> _pins;
    QPointer<HotspotPopup> _popup;
    QPointer<HotspotPin> _popupPin;
};
