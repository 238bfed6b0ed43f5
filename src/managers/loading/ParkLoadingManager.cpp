#include "managers/loading/ParkLoadingManager.h"

#include "managers/LanguageManager.h"
#include "managers/database/DatabaseManager.h"
#include "managers/gps/GPSManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "platform/Storage.h"

namespace {
const Logger logger("LoadingManager");
}

void ParkLoadingManager::setUp()
{
    using Self = ParkLoadingManager;

    // In this order the content manager hears of a closed park before this one does, and the park manager
    // asks for the park's row before the load is announced as complete.
    ParkResourceManager &resources = ParkResourceManager::getInstance();
    connect(&resources, &ParkResourceManager::resourceLoadComplete, this, &Self::loadCurrentParkData);
    connect(&resources, &ParkResourceManager::resourceProgress, this, &Self::downloadProgress);
    connect(&resources, &ParkResourceManager::resourceLoadError, this, &Self::handleError);

    connect(&ParkManager::getInstance(), &ParkManager::parkClosed, this, &Self::closeParkLoading);

    DatabaseManager &database = DatabaseManager::getInstance();
    connect(&database, &DatabaseManager::databaseOpened, this, &Self::databaseOpenedHandler);
    connect(&database, &DatabaseManager::databaseError, this, &Self::databaseErrorHandler);
}

void ParkLoadingManager::loadParkContents(int parkId, bool forceDownload)
{
    if (std::exchange(_loadActive, true)) {
        logger.warn("loadParkContents, can't load park; there is already an active loading request.");
        return;
    }
    logger.info("loadParkContents, Loading park with id: {0}", parkId);
    _parkId = parkId;
    languageChanged();
    emit loadStateChanged(LoadState::Downloading);
    ParkResourceManager::getInstance().downloadParkData(parkId, _language, forceDownload);
}

void ParkLoadingManager::languageChanged()
{
    _language = LanguageManager::getInstance().currentLocaleToLanguageForFeed();
}

bool ParkLoadingManager::clearAllCacheData()
{
    // The manifests first, so that a clear cut short leaves none that vouches for files that are gone.
    Storage::Outcome removed;
    for (const QString &manifest : ContentCache::storedManifests(Storage::path())) {
        if (removed)
            removed = Storage::remove(manifest);
    }
    if (removed)
        removed = Storage::removeTree(Storage::path(ContentCache::DOWNLOADED_DATA_DIRECTORY));
    if (removed)
        return true;
    logger.error("clearAllCacheData, error: '{0}'", removed.error);
    PopupManager::createAlert(localized("PARKLOADING_CLEAR_CACHE_FAILED_TITLE"),
                              localized("PARKLOADING_CLEAR_CACHE_FAILED_MESSAGE"));
    return false;
}

void ParkLoadingManager::loadCurrentParkData()
{
    if (!_parkId)
        return;
    logger.info("loadCurrentParkData, parkId: {0}, language: '{1}'", *_parkId, _language);
    emit loadStateChanged(LoadState::Processing);
    const QString database = ParkResourceManager::getParkDownloadedDataFile(
        *_parkId, ParkResourceManager::resourcesLanguage(), DatabaseFile);
    // The database is opened where it lies; the cache finds none behind a link, which would take it from
    // outside the storage.
    if (database.isEmpty()) {
        logger.error("loadCurrentParkData, the park's database lies behind a link or has no safe path");
        databaseErrorHandler();
        return;
    }
    DatabaseManager::getInstance().openDatabase(database);
}

void ParkLoadingManager::databaseOpenedHandler()
{
    if (!_loadActive)
        return;
    emit parkLoadComplete();
    _loadActive = false;
}

void ParkLoadingManager::databaseErrorHandler()
{
    // The new manifest would vouch for the database, and every later load of its version would fail alike.
    if (_parkId)
        ParkResourceManager::getInstance().distrustStoredPackage(*_parkId);
    DatabaseManager::getInstance().closeDatabase();
    closeParkLoading();
    handleError();
}

void ParkLoadingManager::handleError()
{
    PopupManager::createAlert(localized("PARKLOADING_DOWNLOAD_ERROR_TITLE"),
                              localized("PARKLOADING_DOWNLOAD_ERROR_MESSAGE"));
    emit parkLoadError();
}

void ParkLoadingManager::closeParkLoading()
{
    _parkId.reset();
    _language.clear();
    _loadActive = false;
    GPSManager::getInstance().onClosePark();
}
