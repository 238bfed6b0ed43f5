#include "managers/news/NewsFeedManager.h"

#include "core/QMConstants.h"
#include "managers/LanguageManager.h"
#include "managers/news/NewsFeed.h"
#include "managers/park/ParkManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "platform/Properties.h"

#include <QXmlStreamReader>

namespace {

const Logger logger("NewsFeedManager");

QString parserMessage(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QStringLiteral("not a usable document");
}

} // namespace

void NewsFeedManager::loadNewsXML()
{
    logger.debug("loadNewsXML");
    const ParkData *park = ParkManager::getInstance().activePark();
    if (!park)
        return;

    _loading = true;
    const QString language = LanguageManager::getInstance().currentLocaleToShopLanguage().toLower();
    _list = NewsList{park->getParkId(), language, {}};
    const QString url =
        Text::fill(QMConstants::QMNewsXMLFeedDownloadURL(),
                   {{"[PARK_ID]", QString::number(park->getParkId())}, {"[LANGUAGE]", language}});
    delete _request;
    _request = Http::send({.url = url}, this, [this](const HttpReply &reply) { handleReply(reply); });

    // A request between two ticks leaves them where they are.
    if (!_refreshTimer.isRunning())
        _refreshTimer.startRepeating(QMConstants::UpdateTimeNewsInMiliseconds, [this] { refreshNewsList(); });
}

void NewsFeedManager::refreshNewsList()
{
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
    std::optional<QList<NewsItem>> items = NewsFeed::parse(reply.body);
    if (!items) {
        logger.debug("Error while creating XML object: {0}", parserMessage(reply.body));
        emit newsFailed();
        return;
    }
    logger.debug("initNewsList");
    _list->items = std::move(*items);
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
