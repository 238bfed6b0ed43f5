#pragma once

#include "managers/resources/ContentCache.h"
#include "platform/Singleton.h"

enum class LoadState { Downloading = 1, Processing = 2 };

/// Takes the open park from its content on the server to its open database.
class ParkLoadingManager : public QObject, public Singleton<ParkLoadingManager> {
    Q_OBJECT
public:
    static constexpr auto DatabaseFile = ContentCache::DatabaseFile;

    /// Refused while a load is active.
    void loadParkContents(int parkId, bool forceDownload = false);
    /// From the start of a load until its database is open or the park is closed.
    bool isLoadingData() const { return _loadActive; }

    void languageChanged();
    /// Deletes the content of all parks; the guest is told when that fails.
    /// False when something could not be deleted; what the package manifests vouched for is then no longer
    /// vouched for.
    bool clearAllCacheData();

signals:
    void loadStateChanged(LoadState loadState);
    void downloadProgress(double percentLoaded);
    /// The database is open. The park's details are still on their way.
    void parkLoadComplete();
    /// The guest has been alerted.
    void parkLoadError();

private:
    friend Singleton;
    ParkLoadingManager() = default;

    void setUp();
    void loadCurrentParkData();
    void databaseOpenedHandler();
    void databaseErrorHandler();
    void handleError();
    void closeParkLoading();

    /// Stays set after the load, until the park is closed.
    std::optional<int> _parkId;
    QString _language;
    bool _loadActive = false;
};
