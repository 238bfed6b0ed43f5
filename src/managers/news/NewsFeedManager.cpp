/*
 * Fetches the active park's news over HTTP, has the answer parsed by a worker and puts the
 * messages into the one list it keeps. Control runs from loadNewsXML through handleReply to
 * takeFeed, and both later steps hang on the same request object, so a newer request cuts off the
 * older chain. A repeating timer enters the same path through refreshNewsList.
 */
#include "managers/news/NewsFeedManager.h"

#include "core/QMConstants.h"
#include "managers/LanguageManager.h"
#include "managers/news/NewsFeed.h"
#include "managers/park/ParkManager.h"
#include "platform/InputLimits.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "platform/Properties.h"

namespace {
const Logger logger("NewsFeedManager");
}

void NewsFeedManager::loadNewsXML()
{
    logger.debug("loadNewsXML");
    const ParkData *park = ParkManager::getInstance().activePark();
    if (!park)
        return;

    _loading = true;
    const QString language = LanguageManager::getInstance().currentLocaleToShopLanguage().toLower();
    // The new, empty list replaces the old one before the request goes out, so messages of another
    // park or language are not offered meanwhile. takeFeed fills it without a check and relies on
    // this line.
    _list = NewsList{park->getParkId(), language, {}};
    const QString url =
        Text::fill(QMConstants::QMNewsXMLFeedDownloadURL(),
                   {{"[PARK_ID]", QString::number(park->getParkId())}, {"[LANGUAGE]", language}});
    // The answer of an earlier request, or its reading, no longer reaches the list.
    _request = std::make_unique<QObject>();
    Http::send({.url = url, .maxBodyInMemory = InputLimits::MaxNewsFeedBytes}, _request.get(),
               [this](const HttpReply &reply) { handleReply(reply); });

    // A request between two ticks leaves them where they are.
    if (!_refreshTimer.isRunning())
        _refreshTimer.startRepeating(QMConstants::UpdateTimeNewsInMiliseconds, [this] { refreshNewsList(); });
}

void NewsFeedManager::refreshNewsList()
{
    // Stopped first, because loadNewsXML starts the timer only when it is not running. Without an
    // active park it returns before that point, so the ticking ends here.
    _refreshTimer.stop();
    loadNewsXML();
}

void NewsFeedManager::handleReply(const HttpReply &reply)
{
    if (!reply.ok()) {
        logger.debug("loadNewsXML, request failed: {0}", reply.error);
        emit newsFailed();
        return;
    }
    // The body is captured by value, since the parsing may run after this handler has returned and
    // `reply` is only a reference.
    _reader.run(
        _request.get(), [body = reply.body] { return NewsFeed::parse(body); },
        [this](const NewsFeed::Parsed &parsed) { takeFeed(parsed); });
}

void NewsFeedManager::takeFeed(const NewsFeed::Parsed &parsed)
{
    if (!parsed.items) {
        logger.debug("Error while creating XML object: {0}", parsed.error);
        emit newsFailed();
        return;
    }
    logger.debug("initNewsList");
    if (parsed.cut)
        logger.warn("initNewsList, the feed holds more than {0} messages; the rest is left out.",
                    InputLimits::MaxNewsItems);
    _list->items = *parsed.items;
    _loading = false;
    emit newsLoaded();
}

void NewsFeedManager::openURLNative(const QString &url)
{
    _viewing.openWebPage(url, localized("PDF_VIEWER_NEWS_TITLE"));
}

void NewsFeedManager::setStoredItemIndex(double index)
{
    setAndNotify(this, _storedItemIndex, index, &NewsFeedManager::storedItemIndexChanged);
}
