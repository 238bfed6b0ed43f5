#pragma once

#include <QList>
#include <QString>

#include <optional>

struct ManifestEntry {
    QString path;
    /// "all", "phone" or "tablet".
    QString device;
    QString hash;

    bool isFor(const QString &deviceType) const { return device == "all" || device == deviceType; }
};

/// The list of the files in a park's content package.
struct Manifest {
    /// Nothing for a corrupt one: no XML, no language, or a language or path that would leave the cache.
    /// An entry in the place of the load's own files is left out.
    static std::optional<Manifest> parse(const QByteArray &document);
    QByteArray toXml() const;
    /// In fetching order.
    QList<ManifestEntry> entriesFor(const QString &deviceType) const;

    QString language;
    QString version;
    /// In bytes, as it was written: it may be no number.
    QString totalSize;
    QList<ManifestEntry> entries;
};
