#pragma once

#include "managers/advertisement/AdvertisementSet.h"
#include "managers/advertisement/SetImage.h"
#include "nativeExtensions/NativeViewing.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"

#include <memory>
#include <vector>

struct HttpReply;
struct SqlResult;

/// The open park's advertisements of the day: the server's set, or offline the park's stored set. It fetches
/// the set again every three hours, and carries out what a tapped advertisement links to.
class AdvertisementManager : public QObject, public Singleton<AdvertisementManager> {
    Q_OBJECT
public:
    /// Does nothing unless one exists, and makes none.
    static void unloadAdvertisements();

    /// Unless a load is under way or a set is loaded.
    void loadTodaysAdvertisementSet();
    /// Announces the loaded set again, or loads one.
    void getTodaysAdvertisementSet();
    void reloadAdvertisements();
    void onNetworkStatusChange();

    /// In the order to show them; possibly empty.
    QList<SetImage *> getAdvertisementImageList() const;
    bool hasImagesLoaded() const { return _loaded; }

    /// The stored picture of the offline set; empty for a name that would leave its folder.
    static QString getSetImageFile(const QString &name);
    /// In the advertisement language.
    static QUrl getDefaultAdvertisementImage();

    void handleExternalLink(const SetImage &advertisement);
    void handleInternalLink(const SetImage &advertisement);
    void openURLNative(const QString &url);

signals:
    void setLoaded();

private:
    friend Singleton;
    AdvertisementManager() = default;

    /// The context of one reply's pictures, so that a newer load drops the answers of an older one.
    struct OnlineLoad : QObject {
        std::vector<std::unique_ptr<SetImage>> pending;
        QList<SetImage *> arrived;
        qsizetype answered = 0;
    };

    void setUp();
    void replyHandler(const HttpReply &reply);
    void answerPicture(SetImage *advertisement, bool arrived);
    void completeOnlineSet();
    void loadOfflineSet();
    void offlineResultHandler(const SqlResult &result);
    void announce(std::vector<std::unique_ptr<SetImage>> set);

    std::vector<std::unique_ptr<SetImage>> _set;
    std::unique_ptr<OnlineLoad> _online;
    /// The context of the reply download and the offline query.
    std::unique_ptr<QObject> _request;
    bool _loading = false;
    bool _loaded = false;
    Timer _refresh;
    NativeViewing _viewing;
};
