#pragma once

#include "components/CustomPopupWindow.h"
#include "managers/map/events/HotspotEvent.h"

class HotspotPopupContent;

/// The window of one hotspot, from the request of its row until the guest closes it. No row, no window.
class HotspotPopup : public QObject {
    Q_OBJECT
public:
    HotspotPopup(int hotspotId, QObject *parent);

    bool isOpen() const { return _window != nullptr; }

signals:
    /// The window has closed, or none will open.
    void closed();

private:
    void contentLoaded(const HotspotEvent &event);
    void open();
    void showExtraContent();
    void resize();

    RequestId _request = RequestId::None;
    std::shared_ptr<Hotspot> _hotspot;
    QPointer<HotspotPopupContent> _content;
    QPointer<CustomPopupWindow> _window;
};
