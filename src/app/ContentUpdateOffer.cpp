/*
 * Offers a reload of the active park when newer content turns up. Each activation of the app may
 * start a check, provided a park has been loaded, the last check is old enough and there is
 * internet access. The resource manager answers through updateAvailable, which opens a confirm;
 * accepting it closes the park, opens it again and goes to the loading screen with a forced
 * download. A flag keeps a second confirm from opening over the first.
 */
#include "app/ContentUpdateOffer.h"

#include "core/QM.h"
#include "core/QMConstants.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/LocalizedStrings.h"

namespace {

void appActivateHandler()
{
    const Logger &logger = QM::getMainLogger();
    logger.debug("appActivateHandler");

    ParkResourceManager &resources = ParkResourceManager::getInstance();
    const auto lastUpdate = resources.lastUpdate();
    if (!lastUpdate) {
        logger.debug("appActivateHandler, not checking for new version, no park has been loaded (yet).");
        return;
    }

    // Whole seconds, cut off: 59,999 ms count as 59. After the clock is set back the age is
    // negative, which passes for a recent check.
    const qint64 age = lastUpdate->msecsTo(Clock::current().now()) / 1000;
    logger.debug("appActivateHandler, time delta since last update check: {0} seconds.", age);
    if (age < QMConstants::CheckEverySecondsForUpdate.count()) {
        logger.info("appActivateHandler, no update check is required, {0} seconds since last check.", age);
        return;
    }
    logger.info("appActivateHandler, app will check for update, {0} seconds since last check.", age);
    if (ConnectivityManager::getInstance().hasInternetAccess())
        resources.checkForUpdate();
}

void updateAcceptedHandler()
{
    QM::getMainLogger().debug("updateAcceptedHandler.");
    ParkManager &parks = ParkManager::getInstance();
    // The park may have been closed while the confirm was waiting for its answer.
    if (!parks.activePark())
        return;

    // Id and name are copied out first, because they are needed for openPark() after the park they
    // come from has been closed.
    const int id = parks.activePark()->getParkId();
    const QString name = parks.activePark()->getParkName();
    // A window of the park's sections would stay above the loading screen.
    PopupManager::closeAllPopups();
    parks.closeActivePark();
    parks.openPark(id, name);
    QM::getMain().navigator().replaceAll("LoadingView", {{"forceDownload", true}}, Transition::Zoom);
}

} // namespace

ContentUpdateOffer::ContentUpdateOffer()
{
    connect(&QM::getMain(), &QM::activate, this, appActivateHandler);
    connect(&ParkResourceManager::getInstance(), &ParkResourceManager::updateAvailable, this,
            &ContentUpdateOffer::parkContentUpdateAvailable);
}

void ContentUpdateOffer::parkContentUpdateAvailable()
{
    QM::getMainLogger().debug("parkContentUpdateAvailable.");
    // Sets the flag and tests its former value in one step, so only the first of several signals
    // gets past this point.
    if (std::exchange(_confirmOpen, true)) {
        QM::getMainLogger().debug("parkContentUpdateAvailable, confirm already open - ignoring call.");
        return;
    }

    CustomPopupWindow *confirm = PopupManager::createAlert(localized("LOADING_NEW_DOWNLOAD_TITLE"),
                                                           localized("LOADING_NEW_DOWNLOAD_MESSAGE"),
                                                           PopupManagerAlertMode::ModeConfirm);
    connect(confirm, &CustomPopupWindow::alertAccepted, this, updateAcceptedHandler);
    connect(confirm, &CustomPopupWindow::alertCancelled, this,
            [] { QM::getMainLogger().debug("updateCancelHandler."); });
    // The flag is released on closing rather than in the answer handlers, so it is also reset when
    // the window goes away without an answer.
    connect(confirm, &CustomPopupWindow::popupClosed, this, [this] { _confirmOpen = false; });
}
