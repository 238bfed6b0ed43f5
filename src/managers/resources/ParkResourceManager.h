#pragma once

#include "managers/resources/ContentCache.h"
#include "managers/resources/FilePhase.h"
#include "platform/HttpMessages.h"
#include "platform/Singleton.h"

#include <QDateTime>
#include <QPointer>
#include <QUrl>

class CustomPopupWindow;

/// Keeps each park's content package on the device and up to date. It runs one job at a time: a download or
/// an update check.
class ParkResourceManager : public QObject, public Singleton<ParkResourceManager> {
    Q_OBJECT
public:
    static constexpr auto DOWNLOADED_CACHE_VERSION_FILE = ".QMCacheVersion";

    /// Without `forceDownload` the guest is asked before stored content is replaced.
    void downloadParkData(int parkId, const QString &language, bool forceDownload = false);
    void checkForUpdate();
    /// When the last manifest arrived in this run.
    std::optional<QDateTime> lastUpdate() const { return _lastUpdate; }

    /// The upper-case content language of the last job; it follows the server when that falls back to
    /// another.
    static QString resourcesLanguage() { return getInstance()._resourcesLanguage; }

    /// The address of a file of the open park, or of the place where it would be. Empty for a path that would
    /// leave the cache; the path itself while no park is open.
    static QUrl getResourceURIForCurrentPark(const QString &path);
    /// A place that may or may not exist.
    static QString getParkDownloadedDataFile(int parkId, const QString &language, const QString &path = {});
    /// Both are empty when the file does not exist.
    static QString getParkDownloadedDataPath(int parkId, const QString &language, const QString &path = {});
    static QUrl getParkDownloadedDataURL(int parkId, const QString &language, const QString &path = {});
    static QUrl getParkInAppDataURL(int parkId, const QString &language, const QString &path = {});

    /// After the park's stored content failed to open: the next load fetches it again, whatever the server's
    /// version.
    void distrustStoredPackage(int parkId);

signals:
    /// The stored content may be used: it was fetched, is unchanged, or the guest settled for it.
    void resourceLoadComplete();
    void resourceLoadError();
    void resourceProgress(double percent);
    void updateAvailable();
    void noUpdateAvailable();

private:
    friend Singleton;
    ParkResourceManager() = default;

    enum class Mode { Download, UpdateCheck };

    /// The context of all that a job waits for, so that ending it drops those answers.
    struct Job : QObject {
        /// Closes the guest's question, which is about this job alone.
        ~Job() override;

        int parkId = -1;
        Mode mode = Mode::Download;
        bool force = false;
        bool filesUnderWay = false;
        /// Its park closed during the file phase, which goes on but whose outcome is nobody's.
        bool parkClosed = false;
        QPointer<CustomPopupWindow> question;
    };

    struct Load {
        int parkId;
        QString language;
        bool force;
    };

    struct Manifests {
        std::optional<Manifest> server;
        std::optional<Manifest> stored;
    };

    void setUp();
    void startDownload(const Load &load);
    void loadManifestFromServer(int parkId, Mode mode, bool force);
    void readManifests(const QByteArray &reply);
    void manifestDownloadCompleteHandler(const Manifests &manifests);
    void manifestDownloadErrorHandler(const QString &error);
    void answerUpdateCheck(bool sameVersion, const QString &version);
    void parseXMLToDownloadArrayAndStartDownload(const Manifests &manifests);
    void startFilePhase(const Manifests &manifests, FilePhase::Kind kind);
    void confirm(const char *titleKey, const char *messageKey, std::function<void()> onAccepted,
                 std::function<void()> onCancelled);
    bool isLocalVersionAvailable() const;
    /// When nothing is stored in the language asked for: offline, the park opens in the language of the
    /// package that a load stored last, as the server may have fallen back to it.
    bool useLastStoredLanguage();
    void complete();
    void handleError();
    /// False when the job's park was closed, so that nobody hears of its end.
    bool endJob();
    void parkClosedHandler();

    std::unique_ptr<Job> _job;
    /// A load asked for while the files of a closed park are still fetched: it starts after them.
    std::optional<Load> _waitingLoad;
    QString _resourcesLanguage;
    std::optional<QDateTime> _lastUpdate;
};
