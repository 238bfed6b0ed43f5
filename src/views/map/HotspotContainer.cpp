#include "views/map/HotspotContainer.h"

#include "core/MainTabs.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/InputLimits.h"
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
    /// How many the list holds, also beyond the limit.
    qsizetype count = 0;
};

ListOutcome readList(const QString &file)
{
    const Storage::Content content = Storage::read(file);
    if (!content)
        return {content.error, {}};
    ListOutcome outcome{{}, parseHotspotList(content.bytes)};
    if (outcome.entries) {
        outcome.count = std::ssize(*outcome.entries);
        outcome.entries->resize(std::min<qsizetype>(outcome.count, InputLimits::MaxMapPins));
    }
    return outcome;
}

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
        this, [file = _xmlListUrl.toLocalFile()] { return readList(file); },
        [this, load](const ListOutcome &outcome) {
            if (load != _load)
                return;
            if (outcome.entries) {
                if (outcome.count > InputLimits::MaxMapPins)
                    logger.warn("createPinsWithXMLList, the list holds {0} pins; the map shows the first {1}",
                                outcome.count, InputLimits::MaxMapPins);
                createPinsWithXMLList(*outcome.entries);
                return;
            }
            _loading.setRunning(false);
            logger.error("pinHandlerErrorHandler - error: '{0}'",
                         outcome.error.isEmpty() ? "the list is not well-formed XML" : outcome.error);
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

void HotspotContainer::setPictureScale(QSizeF scale)
{
    if (scale == _pictureScale)
        return;
    _pictureScale = scale;
    // The pins stand in the order of the list; one that has gone is a null entry in its place.
    for (qsizetype index = 0; index < _pins.size(); ++index) {
        if (_pins[index])
            place(_pins[index], _entries[index]);
    }
}

void HotspotContainer::place(HotspotPin *pin, const HotspotListEntry &entry) const
{
    // The list places the pin's corner so that its tip, at the bottom centre, points at a spot of the map;
    // on a map decoded smaller the pin keeps its size and its tip that spot.
    const QPointF tip(pin->width() / 2, pin->height());
    const QPointF spot = QPointF(entry.x, entry.y) + tip;
    pin->setPosition(QPointF(spot.x() * _pictureScale.width(), spot.y() * _pictureScale.height()) - tip);
}

void HotspotContainer::createPinsWithXMLList(std::vector<HotspotListEntry> entries)
{
    logger.debug("createPinsWithXMLList");
    // Coming back to the map reads the list again; pins that show it already stay as they are.
    if (_complete && entries == _entries) {
        _loading.setRunning(false);
        return;
    }
    for (const QPointer<HotspotPin> &pin : std::exchange(_pins, {}))
        discard(pin);
    _entries = std::move(entries);
    _complete = false;
    createPins(_load, 0);
}

void HotspotContainer::createPins(quint64 load, std::size_t first)
{
    if (load != _load)
        return;
    const std::size_t end = std::min(_entries.size(), first + PINS_PER_STEP);
    for (std::size_t index = first; index < end; ++index) {
        const HotspotListEntry &entry = _entries[index];
        auto *pin = createLayout<HotspotPin>("HotspotPin", this);
        if (entry.type == HotspotPin::TYPE_FOOD) {
            pin->setGotoIndex(MainTabs::TABBARINDEX_EATDRINK);
            pin->setSource(Pictures::picture("map_pin_food"));
        } else if (entry.type == HotspotPin::TYPE_POPUP) {
            pin->setOpenMapPopupItem(entry.data);
            pin->setSource(Pictures::picture("map_pin_popup"));
        }
        place(pin, entry);
        connect(pin, &HotspotPin::pinReleased, this, &HotspotContainer::pinReleased);
        logger.debug("createPinsWithXMLList, pin type: {0}, x: {1}, y: {2}, data: {3}", entry.type, entry.x,
                     entry.y, entry.data);
        _pins << pin;
    }
    if (end < _entries.size()) {
        QMetaObject::invokeMethod(
            this, [this, load, end] { createPins(load, end); }, Qt::QueuedConnection);
        return;
    }
    _complete = true;
    _loading.setRunning(false);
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
