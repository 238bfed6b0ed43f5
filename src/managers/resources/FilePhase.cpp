/*
 * Downloads the manifest's files that are out of date, one after another, and stores the manifest
 * at the end. `start` has the worker compare hashes, then `fetchNext` and `handleFile` take turns
 * until `_outdated` is empty, and `storeManifest` closes the phase with `completed`. A step that
 * fails emits `failed` and starts no further download. Writing the manifest last means that its
 * hashes are recorded only after the files have been fetched and synced.
 */
#include "managers/resources/FilePhase.h"

#include "managers/resources/ContentUrls.h"
#include "platform/Http.h"
#include "platform/Logger.h"
#include "platform/Runtime.h"
#include "platform/Storage.h"
#include "utils/DeviceUtils.h"

#include <cmath>

namespace {

const Logger logger("ParkResourceManager");

QList<qsizetype> findOutdated(const QList<ManifestEntry> &entries, const QList<ManifestEntry> &stored,
                              const ContentCache &cache)
{
    QHash<QString, QString> storedHashes;
    for (const ManifestEntry &entry : stored) {
        // When a path is listed twice, its first hash counts.
        if (!storedHashes.contains(entry.path))
            storedHashes.insert(entry.path, entry.hash);
    }

    QList<qsizetype> outdated;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const ManifestEntry &entry = entries[index];
        const auto storedHash = storedHashes.constFind(entry.path);
        // A matching hash is not enough, since the file may have been deleted after the manifest
        // was stored; it is then fetched again.
        if (storedHash != storedHashes.cend() && *storedHash == entry.hash
            && Storage::isPlainFile(cache.storagePlace(entry.path)))
            logger.info(
                "downloadFileFromManifest, Hash ({0}) of local and server version of file: '{1}' matches.",
                entry.hash, entry.path);
        else
            outdated << index;
    }
    return outdated;
}

} // namespace

// `_cache` reads `_language` and `_entries` reads `_manifest` after the arguments have been moved
// into them, so these members must be declared before their readers.
FilePhase::FilePhase(int parkId, QString language, Manifest manifest, Kind kind, QObject *parent)
    : QObject(parent), _parkId(parkId), _language(std::move(language)),
      _cache(Storage::path(), _parkId, _language), _manifest(std::move(manifest)), _kind(kind),
      _entries(_manifest.entriesFor(DeviceUtils::currentDeviceType()))
{
}

void FilePhase::start(const std::optional<Manifest> &stored)
{
    using Plan = std::optional<QList<qsizetype>>;
    // Works on copies, so the worker touches no member of this object. No plan means that the old
    // manifest could not be removed; an empty list means that nothing is outdated. The stored
    // entries were read beforehand, so the comparison still works once the manifest is deleted.
    const auto makePlan =
        [cache = _cache, storage = Storage::path(), entries = _entries, kind = _kind,
         storedEntries = stored.value_or(Manifest()).entriesFor(DeviceUtils::currentDeviceType())]() -> Plan {
        // Whatever stands in its place, as a folder there would fail every later load; but nothing behind a
        // link, which the first file written replaces.
        const QString manifest = cache.manifestFile();
        if (kind == Kind::NewPackage && !Storage::leadsOut(manifest, storage)
            && !Storage::removeTree(manifest))
            return std::nullopt;
        return findOutdated(entries, storedEntries, cache);
    };

    Runtime::current().worker().run(this, makePlan, [this](const Plan &plan) {
        if (!plan) {
            logger.error("parseXMLToDownloadArrayAndStartDownload, can't delete the local manifest file.");
            emit failed();
            return;
        }
        _outdated = *plan;
        fetchNext();
    });
}

void FilePhase::fetchNext()
{
    if (_outdated.isEmpty()) {
        storeManifest();
        return;
    }

    // The index counts among all entries, not only the outdated ones, and the progress below
    // relies on that.
    const qsizetype index = _outdated.takeFirst();
    const QString path = _entries.at(index).path;
    HttpTransfer *transfer =
        Http::send({.url = ContentUrls::file(_parkId, _language, path),
                    .ownConnections = true,
                    .targetFile = _cache.storagePlace(path)},
                   this, [this, path](const HttpReply &reply) { handleFile(path, reply); });

    connect(transfer, &HttpTransfer::progress, this, [this, index](qint64 loaded, qint64 total) {
        // Entries before this one count as done, whether fetched or already up to date. With 8
        // entries, index 1 and half the file loaded, (100 + 50) / 8 = 18.75 is reported as 18.7,
        // rounded down to one decimal. An unknown total counts as nothing loaded.
        const double fileShare = total > 0 ? std::min(100.0, 100.0 * double(loaded) / double(total)) : 0;
        emit progress(std::floor((100.0 * double(index) + fileShare) / double(_entries.size()) * 10) / 10);
    });
}

void FilePhase::handleFile(const QString &path, const HttpReply &reply)
{
    if (!reply.ok()) {
        logger.error("fileDownloadErrorHandler - error: '{0}'", reply.error);
        emit failed();
        return;
    }
    if (reply.size == 0) {
        logger.warn("saveByteArrayToFile, download FAILED - zero bytes received.");
        // Without its database the park would open empty and never fill.
        if (Storage::isSameName(path, ContentCache::DatabaseFile)) {
            logger.error("saveByteArrayToFile, the park's database arrived empty.");
            emit failed();
            return;
        }
        // Any other empty file does not stop the phase. It is left out of the stored manifest, so
        // a later phase finds no hash for it and fetches it again.
        _notReceived << path;
    } else {
        syncFile(_cache.storagePlace(path));
    }
    fetchNext();
}

void FilePhase::syncFile(const QString &file)
{
    // The disk catches up while the next file is fetched. The manifest goes last through the same queue.
    Runtime::current().worker().post([file, allSynced = _allSynced] {
        // Only failures are recorded, so a later success cannot hide an earlier one.
        if (const Storage::Outcome synced = Storage::sync(file); !synced)
            *allSynced = synced;
    });
}

void FilePhase::storeManifest()
{
    // With its new hash stored, the old file would pass for the new one for good.
    _manifest.entries.removeIf(
        [this](const ManifestEntry &entry) { return _notReceived.contains(entry.path); });

    const auto write = [file = _cache.manifestFile(), within = Storage::path(), manifest = _manifest,
                        allSynced = _allSynced] {
        // One failed sync withholds the manifest altogether: its outcome is passed on in place of
        // a write, and the phase ends in `failed`.
        return *allSynced ? Storage::write(file, manifest.toXml(), within) : *allSynced;
    };
    Runtime::current().worker().run(this, write, [this](const Storage::Outcome &written) {
        if (written) {
            emit completed();
            return;
        }
        logger.error("saveManifest, error: '{0}'", written.error);
        emit failed();
    });
}
