/*
 * Keeps a park's content package current by running a single job, held in `_job`, from the
 * manifest request to its outcome. A worker parses the server's manifest and reads the stored one,
 * and comparing the two decides whether the job finishes, asks the guest or fetches files through
 * `FilePhase`. An update check that gets a manifest goes no further than the comparison. Other
 * outcomes pass through `complete` or `handleError` and then `endJob`, unless the park closes
 * first. `_resourcesLanguage` outlives the job and selects the folder that the lookups use.
 */
#include "managers/resources/ParkResourceManager.h"

#include "core/QM.h"
#include "managers/advertisement/AdvertisementManager.h"
#include "managers/loading/ParkLoadingManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/resources/ContentUrls.h"
#include "managers/resources/FilePhase.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/LocalizedStrings.h"
#include "platform/Storage.h"
#include "utils/DeviceUtils.h"

namespace {

const Logger logger("ParkResourceManager");

/// Content that an earlier version of the app downloaded may not suit this one.
void checkCacheVersionAndClearOnMismatch()
{
    const QString file = Storage::path(ParkResourceManager::DOWNLOADED_CACHE_VERSION_FILE);
    const QByteArray version = QM::getAppVersion().toUtf8();

    // Until the cache is cleared, the file keeps saying that it holds another version's content.
    bool cleared = true;
    // A missing file tells nothing of what the cache holds, so it is treated like a mismatch: for
    // app version "1.1", both no file and a file saying "1.0" lead to clearing.
    if (!QFile::exists(file)) {
        cleared = ParkLoadingManager::getInstance().clearAllCacheData();
    } else if (const Storage::Content stored = Storage::read(file); !stored) {
        logger.error("checkCacheVersionAndClearOnMismatch, can't read the version file.");
    } else if (stored.bytes == version) {
        logger.debug("checkCacheVersionAndClearOnMismatch, the version matches.");
        return;
    } else {
        logger.warn("checkCacheVersionAndClearOnMismatch, version mismatched! Clearing cache.");
        cleared = ParkLoadingManager::getInstance().clearAllCacheData();
    }

    // While the new version is not in the file, the next check finds it missing or different again
    // and repeats the clearing.
    if (!cleared)
        return;
    if (const Storage::Outcome written = Storage::write(file, version, Storage::path()); !written)
        logger.error("checkCacheVersionAndClearOnMismatch, can't write the version file: {0}", written.error);
}

/// An entry that arrived empty is left out of the stored manifest, which then lacks it at the same version.
bool lacksEntriesOf(const Manifest &stored, const Manifest &server)
{
    // Only paths for this device count, not hashes: with a, b and c on the server and a and c
    // stored, b makes the answer true. An entry for another device type cannot.
    const QString device = DeviceUtils::currentDeviceType();
    QSet<QString> storedPaths;
    for (const ManifestEntry &entry : stored.entriesFor(device))
        storedPaths << entry.path;
    return std::ranges::any_of(server.entriesFor(device), [&storedPaths](const ManifestEntry &entry) {
        return !storedPaths.contains(entry.path);
    });
}

bool hasRoomFor(const Manifest &manifest)
{
    // `needed` is an optional. A blank size becomes one that holds 0 and so asks for no space,
    // while a size that `toNumber` gives no value for counts as no room. The whole package is
    // measured, with nothing taken off for files already on the device.
    const auto needed = manifest.totalSize.trimmed().isEmpty() ? 0 : Text::toNumber(manifest.totalSize);
    return needed && *needed <= double(Device::current().freeStorageBytes());
}

} // namespace

ParkResourceManager::Job::~Job()
{
    if (!question)
        return;
    // Disconnected first, as closing the window would otherwise count as the guest's cancelling
    // and run `onCancelled` for a job that is being destroyed.
    question->disconnect(this);
    PopupManager::closePopup(question);
}

void ParkResourceManager::setUp()
{
    checkCacheVersionAndClearOnMismatch();
    connect(&ParkManager::getInstance(), &ParkManager::parkClosed, this,
            &ParkResourceManager::parkClosedHandler);
}

// The order of the checks matters. An update check has no files under way, so it can be dropped at
// once; a load for a closed park must run to its end, so the new one waits; a load for a park
// still open makes the new one be ignored, with no signal.
void ParkResourceManager::downloadParkData(int parkId, const QString &language, bool forceDownload)
{
    // A load reads the manifest itself, so it takes the place of an update check still under way; refused,
    // it would leave the loading screen waiting for good.
    if (_job && _job->mode == Mode::UpdateCheck) {
        logger.info("downloadParkData, a park load replaces the update check under way.");
        _job.reset();
    }
    // Refused, this load would take the closed park's outcome for its own.
    if (_job && _job->parkClosed) {
        logger.info("downloadParkData, the load starts once the files of the closed park are stored.");
        // There is one place to wait, and the latest request takes it: if park 3's files are still
        // coming, and loads of park 5 and then park 7 are asked for, only park 7 starts
        // afterwards.
        _waitingLoad = Load{parkId, language, forceDownload};
        return;
    }
    if (_job) {
        logger.warn("downloadParkData, Can't start new park data download. A download is still active.");
        return;
    }
    startDownload({parkId, language, forceDownload});
}

void ParkResourceManager::startDownload(const Load &load)
{
    // Set before the request, as the manifest's address is built from it. The upper case is kept
    // wherever this field is assigned, and `manifestDownloadCompleteHandler` lowers it again to
    // compare.
    _resourcesLanguage = load.language.toUpper();
    loadManifestFromServer(load.parkId, Mode::Download, load.force);
}

void ParkResourceManager::checkForUpdate()
{
    // The language is left alone here, so the check asks for the manifest in the language that the
    // open park already uses.
    const ParkData *park = ParkManager::getInstance().activePark();
    if (_job)
        logger.warn("checkForUpdate, Can't check for update. A download is still active.");
    else if (!park)
        logger.warn("checkForUpdate, Can't check for update. There is no active park.");
    else
        loadManifestFromServer(park->getParkId(), Mode::UpdateCheck, false);
}

void ParkResourceManager::loadManifestFromServer(int parkId, Mode mode, bool force)
{
    // Callers come here with no job left: they have either tested for one or just ended it. A job
    // replaced here would vanish without any outcome.
    _job = std::make_unique<Job>();
    _job->parkId = parkId;
    _job->mode = mode;
    _job->force = force;

    const QString url = ContentUrls::manifest(parkId, _resourcesLanguage);
    logger.info("loadManifestFromServer, url: '{0}'", url);
    // The loading screen waits for it, whatever other requests the server leaves hanging.
    Http::send({.url = url, .ownConnections = true}, _job.get(), [this](const HttpReply &reply) {
        // The job is the context of this reply, so the handlers can use `_job` without testing it
        // for null.
        if (reply.ok())
            readManifests(reply.body);
        else
            manifestDownloadErrorHandler(reply.error);
    });
}

void ParkResourceManager::readManifests(const QByteArray &reply)
{
    // This runs on the worker thread, so it captures copies and neither `this` nor the job, which
    // may end in the meantime.
    const auto read = [reply, storage = Storage::path(), parkId = _job->parkId] {
        // The server's manifest is parsed first because its language, not the one asked for, tells
        // which stored manifest to compare: when "fr" is asked for and "en" comes back, the "en"
        // package is read.
        Manifests manifests{Manifest::parse(reply)};
        if (manifests.server)
            manifests.stored = ContentCache(storage, parkId, manifests.server->language).readManifest();
        return manifests;
    };
    Runtime::current().worker().run(_job.get(), read,
                                    [this](const Manifests &both) { manifestDownloadCompleteHandler(both); });
}

void ParkResourceManager::manifestDownloadCompleteHandler(const Manifests &manifests)
{
    if (!manifests.server) {
        logger.error("manifestDownloadCompleteHandler, manifest data is corrupt. Can't fetch it to XML.");
        // A corrupt answer ends the job without the offer of stored content that a failed request
        // leads to.
        handleError();
        return;
    }
    const Manifest &server = *manifests.server;
    _lastUpdate = Clock::current().now();

    // Versions are compared for equality only, so a lower one on the server also counts as new:
    // stored "7" against "6" is a different package. Without a stored manifest the result is
    // false.
    const bool sameVersion = manifests.stored && manifests.stored->version == server.version;
    logger.debug("isSameVersionStringOnLocalDisk, local: '{0}', server: '{1}'",
                 manifests.stored ? manifests.stored->version : QString(), server.version);
    // The open park keeps its language and its files until the guest takes the new content.
    if (_job->mode == Mode::UpdateCheck) {
        answerUpdateCheck(sameVersion, server.version);
        return;
    }

    // This must come before the branches below, since `isLocalVersionAvailable` and
    // `startFilePhase` both work in the folder of `_resourcesLanguage`. Asked for "FR" and
    // answered with "en", the load goes on in "EN".
    if (server.language != _resourcesLanguage.toLower()) {
        logger.warn("Manifest with a different language is returned. Using default resource language.");
        _resourcesLanguage = server.language.toUpper();
        ParkLoadingManager::getInstance().languageChanged();
    }

    // `force` plays no part here: a forced load of a complete package at the same version fetches
    // nothing. To have it fetched again, `distrustStoredPackage` must remove its manifest first.
    if (sameVersion && !lacksEntriesOf(*manifests.stored, server)) {
        complete();
    } else if (sameVersion) {
        logger.info("manifestDownloadCompleteHandler, fetching the files that arrived empty again.");
        startFilePhase(manifests, FilePhase::Kind::MissingFiles);
    } else if (_job->force || !isLocalVersionAvailable()) {
        // With nothing stored there is nothing for the guest to lose, so no question is asked,
        // forced or not.
        parseXMLToDownloadArrayAndStartDownload(manifests);
    } else {
        // Declining still ends in success, with the older package in use. The manifests are
        // captured by value because the answer comes long after this call has returned.
        confirm(
            "LOADING_NEW_DOWNLOAD_TITLE", "LOADING_NEW_DOWNLOAD_MESSAGE",
            [this, manifests] { parseXMLToDownloadArrayAndStartDownload(manifests); },
            [this] { complete(); });
    }
}

// The condition relies on its order: the asked language is tried first, and only a download then
// goes on to `useLastStoredLanguage`, which switches the language as a side effect. If either
// finds a package, the guest chooses between using it and failing.
void ParkResourceManager::manifestDownloadErrorHandler(const QString &error)
{
    logger.error("manifestDownloadErrorHandler - error: '{0}'", error);
    // An update check leaves the open park's language as it is.
    if (!isLocalVersionAvailable() && (_job->mode == Mode::UpdateCheck || !useLastStoredLanguage())) {
        handleError();
        return;
    }
    confirm(
        "PARKLOADING_DOWNLOAD_ERROR_TITLE", "LOADING_DOWNLOAD_FAILED_MESSAGE", [this] { complete(); },
        [this] { handleError(); });
}

void ParkResourceManager::answerUpdateCheck(bool sameVersion, const QString &version)
{
    // The job ends before the signal, so that a slot which calls `downloadParkData` finds none in
    // its way. No load can be waiting here, since one waits only behind a closed park's file
    // phase.
    _job.reset();
    if (sameVersion) {
        logger.info("manifestDownloadCompleteHandler, no update available.");
        emit noUpdateAvailable();
    } else {
        logger.info("manifestDownloadCompleteHandler, new update available, version: '{0}'.", version);
        emit updateAvailable();
    }
}

void ParkResourceManager::parseXMLToDownloadArrayAndStartDownload(const Manifests &manifests)
{
    if (!hasRoomFor(*manifests.server)) {
        logger.warn("parseXMLToDownloadArrayAndStartDownload, not enough free disk space to download all the "
                    "park content.");
        // This alert is not the job's `question`, so it stays open when `handleError` destroys the
        // job.
        PopupManager::createAlert(localized("PARKLOADING_DISKSPACE_TITLE"),
                                  localized("PARKLOADING_DISKSPACE_MESSAGE"));
        handleError();
        return;
    }
    startFilePhase(manifests, FilePhase::Kind::NewPackage);
}

void ParkResourceManager::startFilePhase(const Manifests &manifests, FilePhase::Kind kind)
{
    // From here on, `parkClosedHandler` marks the job instead of destroying it. The phase is the
    // job's child and is deleted with it, which also ends the connections below.
    _job->filesUnderWay = true;
    auto *phase = new FilePhase(_job->parkId, _resourcesLanguage, *manifests.server, kind, _job.get());
    connect(phase, &FilePhase::progress, this, [this](double percent) {
        // The next park's loading screen shows the progress of its own files only.
        if (!_job->parkClosed)
            emit resourceProgress(percent);
    });
    connect(phase, &FilePhase::completed, this, &ParkResourceManager::complete);
    if (kind == FilePhase::Kind::NewPackage) {
        connect(phase, &FilePhase::failed, this, &ParkResourceManager::handleError);
    } else {
        // The guest has this version already, and keeps it as it is when what it lacks does not come.
        connect(phase, &FilePhase::failed, this, [this] {
            logger.warn("manifestDownloadCompleteHandler, the files that arrived empty are still missing.");
            complete();
        });
    }
    // Started only after the connections are made, so that none of its signals can be missed.
    phase->start(manifests.stored);
}

void ParkResourceManager::confirm(const char *titleKey, const char *messageKey,
                                  std::function<void()> onAccepted, std::function<void()> onCancelled)
{
    CustomPopupWindow *window = PopupManager::createAlert(localized(titleKey), localized(messageKey),
                                                          PopupManagerAlertMode::ModeConfirm);
    // Lets the job's destructor close the window when the job ends before the guest has answered.
    _job->question = window;
    // A window that something else closes counts as cancelled, or the job would never end.
    const auto closed = connect(window, &CustomPopupWindow::popupClosed, _job.get(), std::move(onCancelled));
    connect(window, &CustomPopupWindow::alertAccepted, _job.get(),
            [closed, onAccepted = std::move(onAccepted)] {
                // Cut before the acceptance is handled, so that the window's closing cannot run
                // `onCancelled` as well.
                disconnect(closed);
                onAccepted();
            });
}

bool ParkResourceManager::useLastStoredLanguage()
{
    // Nothing changes when no package is found. Otherwise a stored "en" turns an asked "FR" into
    // "EN", and the caller's question is about that package.
    const std::optional<QString> language = ContentCache::lastStoredLanguage(Storage::path(), _job->parkId);
    if (!language)
        return false;
    logger.warn("manifestDownloadErrorHandler, using the content stored in language '{0}'.", *language);
    _resourcesLanguage = language->toUpper();
    ParkLoadingManager::getInstance().languageChanged();
    return true;
}

void ParkResourceManager::distrustStoredPackage(int parkId)
{
    // Only the manifest goes. Without it the versions cannot match and `isLocalVersionAvailable`
    // finds nothing, so the next load fetches without asking the guest.
    const QString manifest = ContentCache(Storage::path(), parkId, _resourcesLanguage).manifestFile();
    if (const Storage::Outcome removed = Storage::removeTree(manifest); !removed)
        logger.error("distrustStoredPackage, can't delete the local manifest file: {0}", removed.error);
}

bool ParkResourceManager::isLocalVersionAvailable() const
{
    return ContentCache(Storage::path(), _job->parkId, _resourcesLanguage).hasManifest();
}

void ParkResourceManager::complete()
{
    if (endJob())
        emit resourceLoadComplete();
}

void ParkResourceManager::handleError()
{
    // Read before `endJob`, which destroys the job. A failed update check ends without a signal.
    const Mode mode = _job->mode;
    if (endJob() && mode == Mode::Download)
        emit resourceLoadError();
}

bool ParkResourceManager::endJob()
{
    // Also read before the job is gone. A load waits only behind a closed park, so whenever one
    // starts here the result is false, and the new loading screen does not take the old job's
    // outcome for its own.
    const bool heard = !_job->parkClosed;
    _job.reset();
    if (const std::optional<Load> next = std::exchange(_waitingLoad, std::nullopt))
        startDownload(*next);
    return heard;
}

void ParkResourceManager::parkClosedHandler()
{
    AdvertisementManager::unloadAdvertisements();
    // The waiting load is for a park that has now been closed too, so it must not start when the
    // running file phase ends.
    _waitingLoad.reset();
    // A file phase goes on to its end, so that it leaves a complete package behind; anything before it, a
    // manifest request or a confirm, belongs to the closed park alone.
    if (_job && _job->filesUnderWay)
        _job->parkClosed = true;
    else
        _job.reset();
}

QUrl ParkResourceManager::getResourceURIForCurrentPark(const QString &path)
{
    const ParkData *park = ParkManager::getInstance().activePark();
    // Only a null path is turned away here; an empty one that is not null is looked up like any
    // other.
    if (path.isNull() || !park || resourcesLanguage().isEmpty())
        return {path};
    const QUrl found = getParkDownloadedDataURL(park->getParkId(), resourcesLanguage(), path);
    return found.isEmpty() ? getParkInAppDataURL(park->getParkId(), resourcesLanguage(), path) : found;
}

QString ParkResourceManager::getParkDownloadedDataFile(int parkId, const QString &language,
                                                       const QString &path)
{
    return ContentCache(Storage::path(), parkId, language).find(path);
}

QString ParkResourceManager::getParkDownloadedDataPath(int parkId, const QString &language,
                                                       const QString &path)
{
    const QString file = getParkDownloadedDataFile(parkId, language, path);
    return QFile::exists(file) ? file : QString();
}

QUrl ParkResourceManager::getParkDownloadedDataURL(int parkId, const QString &language, const QString &path)
{
    // A missing file gives a null path and so an empty URL, which `getResourceURIForCurrentPark`
    // takes as the sign to look in the park's own folder.
    return QUrl::fromLocalFile(getParkDownloadedDataPath(parkId, language, path));
}

QUrl ParkResourceManager::getParkInAppDataURL(int parkId, const QString &language, const QString &path)
{
    return QUrl::fromLocalFile(ContentCache(Storage::path(), parkId, language).findInPark(path));
}
