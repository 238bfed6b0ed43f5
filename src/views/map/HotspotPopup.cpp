/*
 * Requests a hotspot and, on the matching answer, either opens a window around its content or
 * emits closed() straight away. An open window follows the stage size and takes in the extra
 * content once the hotspot reports it.
 */
#include "views/map/HotspotPopup.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "managers/map/Hotspot.h"
#include "managers/map/HotspotManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Layouts.h"
#include "views/map/HotspotPopupContent.h"

using Sizes = ApplicationInterfaceConstants;

namespace {

PopupOptions windowSize()
{
    // With a stage 800 high and action bars of 50, the height is at most 800 - 150 = 650.
    return {.width = std::min(QM::getWidth() - Sizes::PopupPaddingFirstRun(), Sizes::PopupWidth()),
            .height = std::min(Sizes::PopupHeight(), QM::getHeight() - 3 * Sizes::ActionbarHeight())};
}

} // namespace

HotspotPopup::HotspotPopup(int hotspotId, QObject *parent) : QObject(parent)
{
    HotspotManager &manager = HotspotManager::getInstance();
    connect(&manager, &HotspotManager::contentLoaded, this, &HotspotPopup::contentLoaded);
    _request = manager.getHotspotContent(hotspotId);
}

void HotspotPopup::contentLoaded(const HotspotEvent &event)
{
    // The manager's signal also carries answers to other requests, so the id must match. While
    // _request is still None, no answer is accepted.
    if (event.requestId != _request || _request == RequestId::None)
        return;
    HotspotManager::getInstance().disconnect(this);
    _hotspot = event.hotspot;
    if (!_hotspot) {
        emit closed();
        return;
    }
    open();
}

void HotspotPopup::open()
{
    _content = createLayout<HotspotPopupContent>("HotspotPopupContent", nullptr);
    // This must precede showExtraContent, which chooses its state by the content type stored here.
    _content->showHotspot(*_hotspot);
    connect(_hotspot.get(), &Hotspot::extraContentLoaded, this, &HotspotPopup::showExtraContent);

    _window =
        PopupManager::createPopupWithPhoneSupport(windowSize(), {.item = _content, .forceWindow = true});
    connect(_window, &CustomPopupWindow::popupClosed, this, &HotspotPopup::closed);
    connect(&QM::getMain(), &QM::stageSizeChanged, this, &HotspotPopup::resize);
}

void HotspotPopup::showExtraContent()
{
    if (_content)
        _content->showExtraContent(*_hotspot);
}

void HotspotPopup::resize()
{
    // The pointer clears itself when the window is destroyed, while stage changes may still
    // arrive.
    if (!_window)
        return;
    const PopupOptions size = windowSize();
    _window->setPopupSize(size.width, size.height);
}
