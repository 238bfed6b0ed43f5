/*
 * Builds the web shop's address from the guest's language, the device type and the active park,
 * and shows it in the one viewer that the manager owns.
 */
#include "managers/qmshop/QMShopManager.h"

#include "core/QMConstants.h"
#include "managers/LanguageManager.h"
#include "managers/park/ParkManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "utils/DeviceUtils.h"

namespace {
const Logger logger("QMShopManager");
}

QMShopManager::QMShopManager()
{
    connect(&_viewing, &NativeViewing::closed, this, [] { logger.debug("webViewerCloseHandler"); });
}

void QMShopManager::openQuillmereShop()
{
    if (_viewing.isOpen()) {
        logger.warn("openQuillmereShop, the native WebViewer is already open. Ignoring call.");
        return;
    }
    const ParkData *park = ParkManager::getInstance().activePark();
    // Without an active park there is no id for the address, so nothing opens.
    if (!park)
        return;

    // The first parameter brings the question mark, so the configured address must not have a
    // query of its own. For park 5 the result ends in "&park=5".
    const QString url = QMConstants::QMShopDownloadURL()
                        + "?taal=" + LanguageManager::getInstance().currentLocaleToShopLanguage() + "&device="
                        + DeviceUtils::currentDeviceType() + "&park=" + QString::number(park->getParkId());
    logger.info("openQuillmereShop, opening WebViewer: '{0}'.", url);
    if (!_viewing.openWebPage(url, localized("PDF_VIEWER_SHOP_TITLE"), localized("PDF_VIEWER_CLOSE_MESSAGE")))
        logger.warn("openQuillmereShop, webpage loading failed. Closing viewer.");
}
