/*
 * Starts the load of the active park on initialization and mirrors the loading manager's state and
 * percentage into properties for QML. Without an active park nothing is connected or loaded, and
 * the properties keep their defaults.
 */
#include "views/loading/LoadingView.h"

#include "managers/park/ParkManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "platform/Properties.h"

namespace {
const Logger logger("LoadingView");
}

void LoadingView::initialize()
{
    const ParkData *park = ParkManager::getInstance().activePark();
    if (!park)
        return;
    logger.debug("initHandler, view initialized, requesting load for park: {0}, id: {1}", park->getParkName(),
                 park->getParkId());
    setAndNotify(this, _parkName, park->getParkName(), &LoadingView::parkNameChanged);

    ParkLoadingManager &loading = ParkLoadingManager::getInstance();
    // Connected before the load is requested, so that signals sent from within loadParkContents
    // arrive too.
    connect(&loading, &ParkLoadingManager::loadStateChanged, this, &LoadingView::showState);
    connect(&loading, &ParkLoadingManager::downloadProgress, this, &LoadingView::showProgress);
    loading.loadParkContents(park->getParkId(), _forceDownload);
}

void LoadingView::showState(LoadState state)
{
    // Every state other than Downloading shows the processing text.
    const QString text = state == LoadState::Downloading ? localized("LOADING_ACTION_DOWNLOADING")
                                                         : localized("LOADING_ACTION_PROCESSING");
    setAndNotify(this, _actionText, text, &LoadingView::actionTextChanged);
}

void LoadingView::showProgress(double percent)
{
    // Rounded to a whole number: 41.6 becomes 42.
    setAndNotify(this, _percent, qRound(percent), &LoadingView::percentChanged);
}
