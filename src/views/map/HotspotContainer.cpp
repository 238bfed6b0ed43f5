#include "views/map/HotspotContainer.h"

#include "core/MainTabs.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/Layouts.h"
#include "platform/Logger.h"
#include "platform/Runtime.h"
#include "platform/Storage.h"
#include "platform/WorkerThread.h"
#include "utils/graphics/Pictures.h"
#include "views/map/HotspotPopup.h"

namespace {

const Logger logger("HotspotContainer");

struct ListOutcome {
    QString error;
    std::optional<std::vector<HotspotListEntry>> entries;
};

} // namespace

void HotspotContainer::setXmlListUrl(const QString &path)
{
    logger.info("HotspotContainer, xmlListUrl: {0}", path);
    _xmlListPath = path;
    _xmlListUrl = ParkResourceManager::getResourceURIForCurrentPark(path);
}

void HotspotContainer::loadList()
{
    if (_xmlListPath.isEmpty()) {
        logger.info("XML list url is not set, not loading hotspots");
        return;
    }
    const quint64 load = ++_load;
    _loading.setRunning(true);
    Runtime::current().worker().run(
        this,
        [file = _xmlListUrl.toLocalFile()] {
            const Storage::Content content = Storage::read(file);
            return content ? ListOutcome{{}, parseHotspotList(content.bytes)}
                           : ListOutcome{content.error, {}};
        },
        [this, load](const ListOutcome &outcome) {
            if (load != _load)
                return;
            _loading.setRunning(false);
            if (!outcome.error.isEmpty())
                logger.error("pinHandlerErrorHandler - error: '{0}'", outcome.error);
            else if (!outcome.entries)
                logger.error("pinHandlerErrorHandler - error: '{0}'", "the list is not well-formed XML");
            else
                createPinsWithXMLList(*outcome.entries);
        });
}

QList<HotspotPin *> HotspotContainer::pins() const
{
    QList<HotspotPin *> pins;
    for (const QPointer<HotspotPin> &pin : _pins) {
        if (pin)
            pins << pin;
    }
    return pins;
}

void HotspotContainer::createPinsWithXMLList(const std::vector<HotspotListEntry> &entries)
{
    logger.debug("createPinsWithXMLList");
    for (const QPointer<HotspotPin> &pin : std::exchange(_pins, {}))
        discard(pin);

    for (const HotspotListEntry &entry : entries) {
        auto *pin = createLayout<HotspotPin>("HotspotPin", this);
        if (entry.type == HotspotPin::TYPE_FOOD) {
            pin->setGotoIndex(MainTabs::TABBARINDEX_EATDRINK);
            pin->setSource(Pictures::picture("map_pin_food"));
        } else if (entry.type == HotspotPin::TYPE_POPUP) {
            pin->setOpenMapPopupItem(entry.data);
            pin->setSource(Pictures::picture("map_pin_popup"));
        }
        pin->setPosition(QPointF(entry.x, entry.y));
        connect(pin, &HotspotPin::pinReleased, this, &HotspotContainer::pinReleased);
        logger.debug("createPinsWithXMLList, pin type: {0}, x: {1}, y: {2}, data: {3}", entry.type, entry.x,
                     entry.y, entry.data);
        _pins << pin;
    }
}

void HotspotContainer::pinReleased(HotspotPin *pin)
{
    if (pin->index() != -1) {
        if (MainTabs *tabs = MainTabs::active())
            tabs->navigateToIndex(pin->index());
        return;
    }
    // A pin whose window loads or is open is locked. Another pin's release takes over from a window that
    // has not opened yet, so that one that never gets its answer locks nothing else.
    if (pin->popupItemId() == -1 || (_popup && (_popupPin == pin || _popup->isOpen())))
        return;
    delete _popup;
    _popupPin = pin;
    _popup = new HotspotPopup(pin->popupItemId(), this);
    connect(_popup, &HotspotPopup::closed, this, [this, popup = _popup] {
        popup->deleteLater();
        _popup = nullptr;
        _popupPin = nullptr;
    });
}
