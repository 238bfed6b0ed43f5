/*
 * Builds the picture columns and then fills in their texts through a chain of requests. Each
 * accepted answer sets what text it brought and sends the next request; the shops answer first
 * sends one more, for a second text in the same column. _pendingRequest ties an answer to its
 * request, and _secondaryColumnText tells whether the awaited answer is that second text.
 */
#include "views/park/ParkView.h"

#include "core/QM.h"
#include "managers/promo/PromoManager.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/Layouts.h"
#include "platform/Logger.h"

namespace {

const Logger logger("ParkView");

constexpr int EntertainmentIndex = 5;
constexpr int ShopsIndex = 1;

} // namespace

void ParkView::initialize()
{
    for (int number = 1; number <= NumParkColumns; ++number) {
        const QUrl picture =
            ParkResourceManager::getResourceURIForCurrentPark(QString("park/column%1.jpg").arg(number));
        auto *column =
            createLayout<ParkColumnScroll>("ParkColumnScroll", nullptr, {{"imageSource", picture}});
        column->setParentStrip(_columnBasedLayoutContainer->scrollContainer());
        _columnBasedLayoutContainer->addColumn(column);
    }
    connect(&PromoManager::getInstance(), &PromoManager::promoTextLoaded, this,
            &ParkView::promoTextLoadedHandler);
    connect(&QM::getMain(), &QM::stageSizeChanged, this, &ParkView::stageResized);

    _loadPromoIndex = 0;
    loadNextColumnText();
}

ParkColumnScroll *ParkView::column(int index) const
{
    return qobject_cast<ParkColumnScroll *>(_columnBasedLayoutContainer->getColumn(index));
}

void ParkView::loadNextColumnText()
{
    if (_loadPromoIndex >= NumParkColumns)
        return;
    const QString type = PromoTypes.at(_loadPromoIndex);
    logger.debug("loadNextColumnText: {0} ({1})", _loadPromoIndex, type);
    // Moved on before the answer is known, so a type without a text is passed over and not asked
    // for again.
    ++_loadPromoIndex;
    request(type);
}

void ParkView::request(const QString &type)
{
    _pendingRequest = PromoManager::getInstance().loadCurrentPromoTextForType(type);
}

void ParkView::promoTextLoadedHandler(const PromoEvent &event)
{
    // The second test counts while nothing is pending: an event that itself carries None would
    // match otherwise.
    if (event.requestId != _pendingRequest || _pendingRequest == RequestId::None)
        return;
    _pendingRequest = RequestId::None;
    logger.debug("promoTextLoadedHandler, type: '{0}'.", event.textType.value_or(QString()));

    // Reading the flag also lowers it, so the chain returns to the main texts whether or not this
    // answer brought one.
    if (std::exchange(_secondaryColumnText, false)) {
        if (event.text && _column)
            _column->setSecondaryPromoText(*event.text);
        _column = nullptr;
        loadNextColumnText();
        return;
    }

    // An unknown or absent type is found at the end, position 6, and the entertainment type at 5;
    // neither is below 5, so no column is touched.
    const auto type = std::ranges::find(PromoTypes, event.textType.value_or(QString()));
    const auto position = static_cast<int>(type - PromoTypes.begin());
    if (event.text && position < NumParkColumns) {
        _column = column(position);
        _column->setPromoText(*event.text);
        // The counter stops before the entertainment type, so this is the one place that asks for
        // it, and only after a shops text has come.
        if (position == ShopsIndex) {
            _secondaryColumnText = true;
            request(PromoTypes.at(EntertainmentIndex));
            return;
        }
    }
    _column = nullptr;
    loadNextColumnText();
}

void ParkView::stageResized()
{
    if (!isActive())
        return;
    for (int index = 0; index < _columnBasedLayoutContainer->numColumns(); ++index)
        column(index)->scrollToTopAndZoomOut();
}
