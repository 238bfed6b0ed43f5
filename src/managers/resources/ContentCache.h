#pragma once

#include "managers/resources/Manifest.h"
#include "platform/Storage.h"

/// Where one park's content in one language lies on the device. A plain value, safe on any thread.
class ContentCache {
public:
    static constexpr auto DOWNLOADED_DATA_DIRECTORY = "cache/";
    static constexpr auto SHARED_CONTENT_DIRECTORY = "shared";
    static constexpr auto FOOD_CONTENT_DIRECTORY = "food";
    static constexpr auto HOTSPOT_CONTENT_DIRECTORY = "hotspots";
    static constexpr auto ADVERTISEMENT_CONTENT_DIRECTORY = "advertisement";
    static constexpr auto ManifestFile = "manifest.xml";
    /// The park's database, within its content.
    static constexpr auto DatabaseFile = "db.sqlite";

    /// The file `name` in a folder of the cache, such as "hotspots". This is how a name from a database or a
    /// feed becomes a path: one that would leave the folder, or lies behind a link, gives the empty text,
    /// which is a missing file.
    static QString fileIn(const QString &folder, const QString &name);

    ContentCache(const QString &storageDirectory, int parkId, const QString &language);

    /// Where a manifest's entry is stored.
    QString storagePlace(const QString &path) const;
    /// Food and hotspot files lie in folders of their own; all others are found as `findInPark` does.
    QString find(const QString &path) const;
    /// The first that exists of the park's own file, the one for all its languages and the one for all parks;
    /// else the place of the park's own. Empty for a path that would leave the cache or lies behind a link.
    QString findInPark(const QString &path) const;

    QString manifestFile() const { return _ownFolder + ManifestFile; }
    /// Only a file of its own counts: neither a folder nor a link, nor one behind a link.
    bool hasManifest() const;
    /// Nothing when it is absent or unreadable.
    std::optional<Manifest> readManifest() const;

    /// Those of every park and language.
    static QStringList storedManifests(const QString &storageDirectory);
    /// The language folder of the park's manifest that was stored last.
    static std::optional<QString> lastStoredLanguage(const QString &storageDirectory, int parkId);

private:
    /// The file, or the empty text, which is a missing file, where a link stands in its place or in that of
    /// one of its folders: what the cache holds is read from the cache only.
    static QString inside(const QString &file, const QString &storageDirectory);

    QString _storage;
    QString _root;
    QString _ownFolder;
    QString _parkSharedFolder;
    QString _languageSharedFolder;
};
