#pragma once

#include "managers/news/NewsFeed.h"
#include "nativeExtensions/NativeViewing.h"
#include "platform/Http.h"
#include "platform/Singleton.h"
#include "platform/WorkerThread.h"

/// The messages of one fetch, and for which park and language they were fetched.
struct NewsList {
    int parkId = 0;
    QString language;
    QList<NewsItem> items;
};

/// Fetches the open park's news feed, and again every five minutes while a park is open. It also holds the
/// message that the news screen is to open next.
class NewsFeedManager : public QObject, public Singleton<NewsFeedManager> {
    Q_OBJECT
    Q_PROPERTY(
        double storedItemIndex READ storedItemIndex WRITE setStoredItemIndex NOTIFY storedItemIndexChanged)
public:
    static constexpr double NoStoredItem = -1;

    /// Without an open park it does nothing. The answer comes as `newsLoaded` or `newsFailed`.
    void loadNewsXML();
    /// Null before the first request; empty from the start of each request until its answer.
    const NewsList *newsList() const { return _list ? &*_list : nullptr; }
    bool loading() const { return _loading; }

    /// In the native web viewer; dropped while the viewer shows another page.
    void openURLNative(const QString &url);

    /// The database id of the message to open next, or `NoStoredItem`.
    double storedItemIndex() const { return _storedItemIndex; }
    void setStoredItemIndex(double index);

signals:
    void newsLoaded();
    void newsFailed();
    void storedItemIndexChanged();

private:
    friend Singleton;
    NewsFeedManager() = default;

    void refreshNewsList();
    void handleReply(const HttpReply &reply);
    void takeFeed(const NewsFeed::Parsed &parsed);

    std::optional<NewsList> _list;
    bool _loading = false;
    /// Only the latest request is answered; starting another drops this, which cancels the transfer or
    /// the reading of its answer.
    std::unique_ptr<QObject> _request;
    /// Reads feeds, so that a large one does not hold the screen.
    WorkerThread _reader;
    Timer _refreshTimer;
    NativeViewing _viewing;
    double _storedItemIndex = NoStoredItem;
};
