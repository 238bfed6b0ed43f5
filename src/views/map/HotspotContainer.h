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
    /// The pins made in one go: they appear over a few frames, and the map keeps taking touches meanwhile.
    static constexpr int PINS_PER_STEP = 50;

    using QQuickItem::QQuickItem;

    /// A path in the park's content.
    void setXmlListUrl(const QString &path);
    /// Replaces the pins by those of the list, unless they show that list already; a load still under way
    /// is started again.
    void loadList();

    QList<HotspotPin *> pins() const;
    /// The map's picture against its file, whose pixels the list gives. The pins keep their own size, and
    /// their tips their spots.
    void setPictureScale(QSizeF scale);

private:
    void createPinsWithXMLList(std::vector<HotspotListEntry> entries);
    /// Makes the next few pins of the load, and the rest later.
    void createPins(quint64 load, std::size_t first);
    void pinReleased(HotspotPin *pin);
    void place(HotspotPin *pin, const HotspotListEntry &entry) const;

    QString _xmlListPath;
    QUrl _xmlListUrl;
    quint64 _load = 0;
    /// The list whose pins are being made, or are all there.
    std::vector<HotspotListEntry> _entries;
    bool _complete = false;
    QSizeF _pictureScale{1, 1};
    /// Until the pins of the last load are there, the screen is not at rest.
    TransitionMarker _loading;
    QList<QPointer<HotspotPin>> _pins;
    QPointer<HotspotPopup> _popup;
    QPointer<HotspotPin> _popupPin;
};
