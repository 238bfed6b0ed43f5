/*
 * Maps content paths to places in the cache on the device and looks files up there. The
 * constructor derives the folders once from the storage directory, park and language;
 * `storagePlace` tells where an entry is written, `find` and `findInPark` where it is read.
 * Lookups turn away files that a link leads out of the storage. The static functions need no park
 * object and walk the folders for stored manifests.
 */
#include "managers/resources/ContentCache.h"

#include "platform/Logger.h"
#include "platform/Storage.h"

#include <QDir>

#include <algorithm>

namespace {

const Logger logger("ParkResourceManager");

bool liesIn(const QString &path, std::initializer_list<const char *> folders)
{
    // The added slash makes whole folder names match: "food/a.png" lies in "food",
    // "foodcourt/a.png" does not.
    return std::ranges::any_of(
        folders, [&path](const char *folder) { return path.startsWith(QString(folder) + '/'); });
}

} // namespace

QString ContentCache::fileIn(const QString &folder, const QString &name)
{
    const bool safe = Storage::isSafeRelativePath(folder) && Storage::isSafeRelativePath(name);
    return safe ? inside(Storage::path(DOWNLOADED_DATA_DIRECTORY + folder + '/' + name), Storage::path())
                : QString();
}

QString ContentCache::inside(const QString &file, const QString &storageDirectory)
{
    if (!Storage::leadsOut(file, storageDirectory))
        return file;
    logger.warn("find, a link in the cache leads away from '{0}'; it counts as missing", file);
    return {};
}

// With storage "/data/", park 5 and language "NL", the own folder is "/data/cache/5/nl/". The
// storage directory must end in a slash, as it is joined as it stands. Members are initialised in
// the order of their declaration, so `_root` must stay declared before the folders built from it.
ContentCache::ContentCache(const QString &storageDirectory, int parkId, const QString &language)
    : _storage(storageDirectory), _root(storageDirectory + DOWNLOADED_DATA_DIRECTORY),
      _ownFolder(_root + QString::number(parkId) + '/' + language.toLower() + '/'),
      _parkSharedFolder(_root + QString::number(parkId) + '/' + SHARED_CONTENT_DIRECTORY + '/'),
      _languageSharedFolder(_root + SHARED_CONTENT_DIRECTORY + '/' + language.toLower() + '/')
{
}

QString ContentCache::storagePlace(const QString &path) const
{
    const bool shared = liesIn(path, {SHARED_CONTENT_DIRECTORY, FOOD_CONTENT_DIRECTORY,
                                      HOTSPOT_CONTENT_DIRECTORY, ADVERTISEMENT_CONTENT_DIRECTORY});
    // Shared paths carry their folder name themselves: "food/a.png" is stored once for all parks,
    // while "map/a.png" goes below the park and language.
    return (shared ? _root : _ownFolder) + path;
}

QString ContentCache::find(const QString &path) const
{
    if (Storage::isSafeRelativePath(path)
        && liesIn(path, {FOOD_CONTENT_DIRECTORY, HOTSPOT_CONTENT_DIRECTORY}))
        return inside(_root + path, _storage);
    return findInPark(path);
}

QString ContentCache::findInPark(const QString &path) const
{
    // An empty path is let through and asks for the folders themselves.
    if (!path.isEmpty() && !Storage::isSafeRelativePath(path))
        return {};
    for (const QString &folder : {_ownFolder, _parkSharedFolder, _languageSharedFolder}) {
        // A candidate behind a link is skipped, not refused, so a later folder can still supply
        // the file.
        if (QFile::exists(folder + path) && !Storage::leadsOut(folder + path, _storage))
            return folder + path;
    }
    // Reached when no folder had the file, so callers must expect that nothing exists at the
    // returned place.
    return inside(_ownFolder + path, _storage);
}

QStringList ContentCache::storedManifests(const QString &storageDirectory)
{
    constexpr auto Folders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    QStringList manifests;
    const QString root = storageDirectory + DOWNLOADED_DATA_DIRECTORY;
    // The filter below covers the entries of the root but not the root itself. `cleanPath` drops
    // the trailing slash, with which the check would look at the link's target.
    if (QFileInfo(QDir::cleanPath(root)).isSymLink())
        return manifests;
    for (const QFileInfo &park : QDir(root).entryInfoList(Folders)) {
        for (const QFileInfo &language : QDir(park.filePath()).entryInfoList(Folders)) {
            if (const QString manifest = language.filePath() + '/' + ManifestFile;
                Storage::isPlainFile(manifest))
                manifests << manifest;
        }
    }
    return manifests;
}

std::optional<QString> ContentCache::lastStoredLanguage(const QString &storageDirectory, int parkId)
{
    const QString parkFolder = storageDirectory + DOWNLOADED_DATA_DIRECTORY + QString::number(parkId) + '/';
    std::optional<QFileInfo> last;
    for (const QString &manifest : storedManifests(storageDirectory)) {
        const QFileInfo stored(manifest);
        // The slash at the end of `parkFolder` keeps park 1 from matching the folder of park 12.
        // The park's shared folder lies beside its language folders and must not pass for a
        // language. On equal times the manifest listed first stays.
        if (manifest.startsWith(parkFolder) && stored.dir().dirName() != SHARED_CONTENT_DIRECTORY
            && (!last || stored.lastModified() > last->lastModified()))
            last = stored;
    }
    return last ? std::optional(last->dir().dirName()) : std::nullopt;
}

bool ContentCache::hasManifest() const
{
    return Storage::isPlainFile(manifestFile()) && !Storage::leadsOut(manifestFile(), _storage);
}

std::optional<Manifest> ContentCache::readManifest() const
{
    if (!hasManifest())
        return std::nullopt;
    auto manifest = Manifest::parse(Storage::read(manifestFile()).bytes);
    if (!manifest)
        logger.error("loadLocalManifestToXMLObject, an error occured while reading the local manifest file.");
    return manifest;
}
