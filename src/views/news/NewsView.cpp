/*
 * Shows the feed's messages as cards and opens one when a card or a stored item id asks for it.
 * Activation runs loadNews, which renders the list at hand or fetches the feed; the manager's
 * signals then lead to renderNewsItemList or to a failure text. The id stored in the feed manager
 * steers the rendering: while it is set, a render looks for that message first, and it is cleared
 * once the message is opened or found to be missing from the list.
 */
#include "views/news/NewsView.h"

#include "core/MainTabs.h"
#include "core/QM.h"
#include "managers/LanguageManager.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "managers/news/NewsFeedManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/push/PushMessagingManager.h"
#include "platform/LocalizedStrings.h"
#include "ui/ViewNavigator.h"

#include <cmath>

namespace {

const Logger logger("NewsView");

// The int field is compared as a double, so a NaN value matches nothing. The result points into
// the given list and holds only while that list stays unchanged.
const NewsItem *findItem(const QList<NewsItem> &items, int NewsItem::*field, double value)
{
    const auto found =
        std::ranges::find_if(items, [&](const NewsItem &item) { return item.*field == value; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

void NewsView::initialize()
{
    logger.debug("initHandler");
    // On a phone a message read earlier can still lie over the list when a notification or an advertisement
    // sends the guest here with another; it gives way, so that the list becomes active and opens that one.
    connect(&navigator(), &QQuickItem::visibleChanged, this, [this] {
        if (navigator().isVisible() && navigator().activeView() != this
            && NewsFeedManager::getInstance().storedItemIndex() != NewsFeedManager::NoStoredItem)
            navigator().popToFirstView();
    });
}

// On phones the id is forgotten, because onNewsItemClickedOpen ignores a card whose message counts
// as open; with the old id kept, the same message could not be opened twice. On tablets the
// message still stands beside the list, so its id stays.
void NewsView::viewActivate()
{
    // On phones the message lies on a screen of its own, which has gone when this one comes back.
    if (QM::isPhone())
        _currentOpenNewsContentID = -1;
    loadNews();
}

void NewsView::removedFromStage()
{
    // Each member is emptied as it is disconnected, so that loadNews finds no subscription and
    // connects afresh when the view is used again.
    for (QMetaObject::Connection *subscription : {&_networkWait, &_loaded, &_failed})
        disconnect(std::exchange(*subscription, {}));
}

// The list stays the feed manager's own: use the pointer at once and ask again after a load.
const QList<NewsItem> *NewsView::listAtHand()
{
    const NewsList *list = NewsFeedManager::getInstance().newsList();
    const ParkData *park = ParkManager::getInstance().activePark();
    const QString language = LanguageManager::getInstance().currentLocaleToShopLanguage().toLower();
    if (!list || !park || list->parkId != park->getParkId() || list->language != language)
        return nullptr;
    return &list->items;
}

void NewsView::loadNews()
{
    logger.debug("viewActivateHandler");
    NewsFeedManager &feed = NewsFeedManager::getInstance();
    const QList<NewsItem> *items = listAtHand();
    const double pushed = PushMessagingManager::getInstance().storedItemIndex();
    // A list at hand saves the fetch only when it holds the pushed item. This comes before the
    // connection test, so such a message opens offline too.
    if (items && findItem(*items, &NewsItem::dbid, pushed)) {
        renderNewsItemList();
        return;
    }

    ConnectivityManager &connectivity = ConnectivityManager::getInstance();
    if (!connectivity.hasInternetAccess()) {
        showLoadingText("NO_CONNECTION_NEWS");
        // One wait is enough, however often the view is activated offline. The handler drops its
        // own connection before it calls loadNews, which can then set up a new wait if the network
        // is still away.
        if (!_networkWait)
            _networkWait = connect(&connectivity, &ConnectivityManager::networkStatusChanged, this, [this] {
                disconnect(std::exchange(_networkWait, {}));
                loadNews();
            });
        return;
    }
    // Cards already shown stay while the feed is fetched again.
    if (_news.rowCount() == 0)
        showLoadingText("LOADING_TEXT");
    // Both connections are made and dropped together, so testing one will do. Without the test,
    // each further activation would add another render for every answer.
    if (!_loaded) {
        _loaded = connect(&feed, &NewsFeedManager::newsLoaded, this, &NewsView::renderNewsItemList);
        _failed =
            connect(&feed, &NewsFeedManager::newsFailed, this, [this] { showLoadingText("LOADING_FAILED"); });
    }
    feed.loadNewsXML();
}

void NewsView::renderNewsItemList()
{
    logger.debug("renderNewsItemList");
    NewsFeedManager &feed = NewsFeedManager::getInstance();
    // Asked again here, since the park or the language may have changed while the feed was
    // loading; a list for another one counts as no news.
    const QList<NewsItem> *items = listAtHand();
    if (!items || items->isEmpty()) {
        showLoadingText("NO_NEWS_AVAILABLE");
        return;
    }

    if (feed.storedItemIndex() == NewsFeedManager::NoStoredItem) {
        _news.setRows(*items);
    } else if (const NewsItem *stored = findItem(*items, &NewsItem::dbid, feed.storedItemIndex())) {
        // On tablets this call clears the stored id and renders once more, and that inner run
        // fills the cards. On phones the cards are left as they are until the next render.
        openNewsMessage(*stored);
    } else {
        if (PopupManager::hasOpenPopups())
            PopupManager::closeActivePopup();
        // Left in place, the id would make the next render search for the missing item and show
        // the alert again.
        feed.setStoredItemIndex(NewsFeedManager::NoStoredItem);
        PopupManager::createAlert(localized("PUSH_SORRY"), localized("NEWS_INVALID"));
        _news.setRows(*items);
    }
    _loadingText.clear();
    emit loadingTextChanged();
}

void NewsView::openNewsMessage(const NewsItem &item)
{
    NewsFeedManager &feed = NewsFeedManager::getInstance();
    _currentOpenNewsContentID = item.id;
    if (QM::isPhone()) {
        navigator().pushView("NewsContentView", {{"newsItem", QVariant::fromValue(item)}});
        feed.setStoredItemIndex(NewsFeedManager::NoStoredItem);
        return;
    }
    // The item may be a row of the list that the render below replaces. By then its copy is in
    // place, and the item is not read again.
    placeMessage(item);
    // The list shows beside the message at once.
    if (feed.storedItemIndex() != NewsFeedManager::NoStoredItem) {
        feed.setStoredItemIndex(NewsFeedManager::NoStoredItem);
        renderNewsItemList();
    }
}

void NewsView::cardClicked(int index)
{
    const NewsItem *item = _news.rowAt(index);
    if (!item || !item->reacts())
        return;
    if (item->action == "open")
        onNewsItemClickedOpen(*item);
    else if (item->action == "goto")
        onNewsItemClickedGoto(*item);
}

void NewsView::onNewsItemClickedOpen(const NewsItem &item)
{
    if (item.openMessage == _currentOpenNewsContentID)
        return;
    // The old message goes first, so a card whose target is not among the rows leaves the place
    // beside the list empty.
    if (!QM::isPhone())
        placeMessage(std::nullopt);
    // Among the cards on display: during a refetch, and after a failed one, the manager's list is empty.
    if (const NewsItem *target = findItem(_news.rows(), &NewsItem::id, item.openMessage))
        openNewsMessage(*target);
}

void NewsView::onNewsItemClickedGoto(const NewsItem &item)
{
    // A fraction is dropped, so 2.7 means page 2, and NaN counts as 0. The range is tested on the
    // double, because casting one that does not fit an int is undefined.
    const double page = std::isnan(item.gotoPage) ? 0 : std::trunc(item.gotoPage);
    if (page < MainTabs::TABBARINDEX_HOME || page > MainTabs::TABBARINDEX_SHOP)
        return;
    if (MainTabs *tabs = MainTabs::active())
        tabs->navigateToIndex(static_cast<int>(page));
}

void NewsView::openLink(const QString &url)
{
    NewsFeedManager::getInstance().openURLNative(url);
}

void NewsView::showLoadingText(const char *key)
{
    _loadingText = localized(key);
    emit loadingTextChanged();
}

// Without an item the message closes, and the id goes with it so that its card can open it again.
// For a real message openNewsMessage has set the id beforehand.
void NewsView::placeMessage(std::optional<NewsItem> item)
{
    if (!item)
        _currentOpenNewsContentID = -1;
    _message = std::move(item);
    emit messageChanged();
}
