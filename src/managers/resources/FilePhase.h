#pragma once

#include "managers/resources/ContentCache.h"
#include "platform/HttpMessages.h"
#include "platform/Storage.h"

#include <QObject>
#include <QSet>

/// Fetches, one at a time, the files of a package that are missing or changed. No manifest is stored from
/// its start to its end, so a stored manifest always stands for a complete package.
class FilePhase : public QObject {
    Q_OBJECT
public:
    FilePhase(int parkId, QString language, Manifest manifest, QObject *parent);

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
    /// The entries for this device, and the positions of those among them that are still to be fetched.
    QList<ManifestEntry> _entries;
    QList<qsizetype> _outdated;
    QSet<QString> _notReceived;
    /// Used on the worker thread only.
    std::shared_ptr<Storage::Outcome> _allSynced = std::make_shared<Storage::Outcome>();
};
