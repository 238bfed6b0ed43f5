#pragma once

#include "managers/resources/ContentCache.h"
#include "platform/HttpMessages.h"
#include "platform/Storage.h"

#include <QObject>
#include <QSet>

/// Fetches, one at a time, the files of a package that are missing or changed, and stores the manifest last,
/// so that a stored manifest always stands for a complete package.
class FilePhase : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        /// Another version: no manifest is stored from the start to the end.
        NewPackage,
        /// The version on the device, which lacks files: its manifest stays, as it lists none of them.
        MissingFiles,
    };

    FilePhase(int parkId, QString language, Manifest manifest, Kind kind, QObject *parent);

    /// `stored` tells which of the files on the device are current.
    void start(const std::optional<Manifest> &stored);

signals:
    /// With one decimal, and only while bytes arrive.
    void progress(double percent);
    void completed();
    void failed();

private:
    void fetchNext();
    void handleFile(const QString &path, const HttpReply &reply);
    void syncFile(const QString &file);
    void storeManifest();

    int _parkId;
    QString _language;
    ContentCache _cache;
    Manifest _manifest;
    Kind _kind;
    /// The entries for this device, and the positions of those among them that are still to be fetched.
    QList<ManifestEntry> _entries;
    QList<qsizetype> _outdated;
    QSet<QString> _notReceived;
    /// Used on the worker thread only.
    std::shared_ptr<Storage::Outcome> _allSynced = std::make_shared<Storage::Outcome>();
};
