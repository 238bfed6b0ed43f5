/*
 * Keeps the current set of advertisement pictures, taken from the server when online and from the
 * local database when offline or when the reply is of no use. An online load goes through
 * replyHandler, which starts the downloads, answerPicture, which counts their outcomes, and
 * completeOnlineSet, which puts the arrived ones in order. Both routes end in announce, which
 * replaces the set and emits setLoaded. While _loading is set no second load starts, and while
 * _loaded is set requests are answered from memory.
 */
#include "managers/advertisement/AdvertisementManager.h"

#include "core/MainTabs.h"
#include "core/QMConstants.h"
#include "managers/LanguageManager.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "managers/database/DatabaseManager.h"
#include "managers/news/NewsFeedManager.h"
#include "managers/park/ParkManager.h"
#include "managers/resources/ContentCache.h"
#include "platform/Http.h"
#include "platform/InputLimits.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "platform/Text.h"
#include "utils/graphics/Pictures.h"

#include <QFileInfo>

namespace {

const Logger logger("AdvertisementManager");

int tabOfLink(const QString &link)
{
    static const QHash<QString, int> tabs{{"GO_TO_MAP", MainTabs::TABBARINDEX_MAP},
                                          {"GO_TO_EAT_AND_DRINK", MainTabs::TABBARINDEX_EATDRINK},
                                          {"GO_TO_TIMES", MainTabs::TABBARINDEX_TIME},
                                          {"GO_TO_ACTIVITIES", MainTabs::TABBARINXED_ACTIVITIES},
                                          {"GO_TO_DISCOUNT", MainTabs::TABBARINDEX_DISCOUNT},
                                          {"GO_TO_NEWS", MainTabs::TABBARINDEX_NEWS},
                                          {"GO_TO_SHOP", MainTabs::TABBARINDEX_SHOP}};
    // A link that is not in the table leads to the home tab.
    return tabs.value(link, MainTabs::TABBARINDEX_HOME);
}

} // namespace

void AdvertisementManager::setUp()
{
    logger.debug("AdvertisementManager()");
    loadTodaysAdvertisementSet();
    _refresh.startRepeating(QMConstants::CheckEverySecondsForAdvertisementUpdate,
                            [this] { reloadAdvertisements(); });
}

void AdvertisementManager::unloadAdvertisements()
{
    // Looks for an existing manager only, since creating one just to unload it would start a load
    // and the timer.
    AdvertisementManager *manager = existingInstance();
    if (!manager)
        return;
    logger.debug("unloadAdvertisements");
    manager->_loaded = false;
    manager->_refresh.stop();
    dropInstance();
}

void AdvertisementManager::loadTodaysAdvertisementSet()
{
    // A loaded set blocks a new load as well, so whoever wants a refresh must clear _loaded first,
    // as reloadAdvertisements does.
    if (_loading || _loaded)
        return;
    _loading = true;
    // Destroys an earlier load whose pictures are still on their way, along with its connections,
    // so that late answers cannot count towards the new set.
    _online.reset();
    _request = std::make_unique<QObject>();

    if (!ConnectivityManager::getInstance().hasInternetAccess()) {
        loadOfflineSet();
        return;
    }
    const ParkData *park = ParkManager::getInstance().activePark();
    // Without a park there is no address to ask. Only the loading flag is lowered, with no signal,
    // so that a later call can try again.
    if (!park) {
        _loading = false;
        return;
    }
    const QString url = Text::fill(
        QMConstants::QMAdvertisementDownloadURL(),
        {{"[PARK_ID]", QString::number(park->getParkId())},
         {"[LANGUAGE]", LanguageManager::getInstance().currentLocaleToAdvertisementLanguage().toLower()}});
    Http::send({.url = url, .maxBodyInMemory = InputLimits::MaxAdvertisementReplyBytes}, _request.get(),
               [this](const HttpReply &reply) { replyHandler(reply); });
}

void AdvertisementManager::getTodaysAdvertisementSet()
{
    // The signal may come before this call returns, so a listener must be connected beforehand. An
    // empty set counts as loaded too.
    if (_loaded)
        emit setLoaded();
    else
        loadTodaysAdvertisementSet();
}

void AdvertisementManager::reloadAdvertisements()
{
    logger.debug("reloadAdvertisements");
    // The old set stays available until announce replaces it.
    _loaded = false;
    getTodaysAdvertisementSet();
}

void AdvertisementManager::onNetworkStatusChange()
{
    // While pictures download, _loading is already false, so a change of network in that phase
    // begins a new load and abandons the unfinished one.
    _loaded = false;
    getTodaysAdvertisementSet();
}

// The pointers remain owned by the manager and die when the next set is announced, so callers must
// fetch the list again at each setLoaded.
QList<SetImage *> AdvertisementManager::getAdvertisementImageList() const
{
    QList<SetImage *> list;
    for (const auto &advertisement : _set)
        list << advertisement.get();
    return list;
}

QString AdvertisementManager::getSetImageFile(const QString &name)
{
    return ContentCache::fileIn(ContentCache::ADVERTISEMENT_CONTENT_DIRECTORY, name);
}

QUrl AdvertisementManager::getDefaultAdvertisementImage()
{
    static const QStringList languages{"NL", "DE", "UK", "FR"};
    const QString language = LanguageManager::getInstance().currentLocaleToAdvertisementLanguage();
    // "DE" gives advertisement/default_DE; a language without a picture of its own falls back to
    // default_NL.
    return Pictures::image("advertisement/default_" + (languages.contains(language) ? language : "NL"));
}

void AdvertisementManager::replyHandler(const HttpReply &reply)
{
    if (!reply.ok()) {
        // Other failures pass without a word, as the offline set stands in for them.
        if (reply.tooLarge)
            logger.warn("replyHandler, {0}", reply.error);
        loadOfflineSet();
        return;
    }
    auto parsed = AdvertisementSet::parseReply(reply.body);
    if (const auto *notXml = std::get_if<AdvertisementSet::NotXml>(&parsed)) {
        logger.debug("Error while creating XML object: {0}", notXml->message);
        _loading = false;
        loadOfflineSet();
        return;
    }
    if (std::holds_alternative<AdvertisementSet::Empty>(parsed)) {
        loadOfflineSet();
        return;
    }

    QList<AdvertisementEntry> &entries = std::get<QList<AdvertisementEntry>>(parsed);
    if (entries.size() > InputLimits::MaxAdvertisements) {
        logger.warn("replyHandler, the set holds {0} advertisements; only the first {1} are fetched.",
                    entries.size(), InputLimits::MaxAdvertisements);
        // Cut before any picture object is made, so the surplus is neither downloaded nor counted.
        entries.resize(InputLimits::MaxAdvertisements);
    }
    _online = std::make_unique<OnlineLoad>();
    QList<std::pair<SetImage *, QString>> downloads;
    // Every entry joins pending, even one without a picture, because the load is complete when
    // answered equals the size of pending. With four entries, one of them named "-1", answered
    // starts at 1 and three downloads remain to be answered. The plain pointers in downloads stay
    // valid, as moving the unique_ptr leaves the object in place.
    for (const AdvertisementEntry &entry : std::as_const(entries)) {
        auto advertisement = std::make_unique<SetImage>();
        advertisement->link_type = entry.linkType;
        advertisement->link = entry.link;
        advertisement->news_item_id = entry.newsItemId;
        advertisement->position = entry.position;
        // A name that names no picture counts as one that failed.
        if (entry.imageName.isEmpty() || entry.imageName == "-1")
            ++_online->answered;
        else
            downloads << std::pair(advertisement.get(), entry.imageName);
        _online->pending.push_back(std::move(advertisement));
    }
    _loading = false;
    // No download means no later answer that could finish the load, so it is finished here.
    if (downloads.isEmpty())
        completeOnlineSet();
    // Downloads start only after pending is full. If one answered at once while the list was still
    // growing, the counts could match too early and announce a partial set.
    for (const auto &download : std::as_const(downloads)) {
        SetImage *advertisement = download.first;
        // Connected before the source is set, so that an immediate answer is not missed. The load
        // is the context, which ends the connections along with it.
        connect(advertisement, &SetImage::setImageLoaded, _online.get(),
                [this, advertisement] { answerPicture(advertisement, true); });
        connect(advertisement, &SetImage::setImageError, _online.get(),
                [this, advertisement] { answerPicture(advertisement, false); });
        advertisement->sourceMode = SetImage::SourceMode::External;
        advertisement->setImageSource(download.second);
    }
}

void AdvertisementManager::answerPicture(SetImage *advertisement, bool arrived)
{
    if (arrived)
        _online->arrived << advertisement;
    // Failures count as well, so one broken picture does not hold up the others. Each picture must
    // answer just once for the counts to meet.
    if (++_online->answered == static_cast<qsizetype>(_online->pending.size()))
        completeOnlineSet();
}

void AdvertisementManager::completeOnlineSet()
{
    // The loads of an online set end here, so the load hands its pictures over to the set.
    const std::unique_ptr<OnlineLoad> load = std::move(_online);
    QList<int> positions;
    for (const SetImage *picture : std::as_const(load->arrived))
        positions << picture->position;
    std::vector<std::unique_ptr<SetImage>> set;
    // The indexes refer to arrived, which is in order of arrival, while pending is in order of the
    // reply; the search by pointer joins the two. An index must not occur twice, as a picture
    // moved out leaves a null in pending and would not be found again.
    for (const qsizetype index : AdvertisementSet::slotOrder(positions)) {
        const auto owned =
            std::ranges::find_if(load->pending, [picture = load->arrived[index]](const auto &held) {
                return held.get() == picture;
            });
        set.push_back(std::move(*owned));
    }
    announce(std::move(set));
}

void AdvertisementManager::loadOfflineSet()
{
    logger.debug("loadContentsFromDatabase - getOfflineAdvertisementContent");
    DatabaseManager::getInstance().executeQuery(
        {"SELECT * FROM advertisements ORDER BY position", {}, Preparation::Once}, _request.get(),
        [this](const SqlResult &result) { offlineResultHandler(result); },
        [this](const SqlError &error) {
            logger.error("databaseQueryErrorHandler, error: '{0}', details: '{1}'", error.message,
                         error.details);
            // _loaded stays false and no signal is sent, so the next request tries again.
            _loading = false;
        });
}

void AdvertisementManager::offlineResultHandler(const SqlResult &result)
{
    logger.debug("selectAllCompleteHandler");
    std::vector<std::unique_ptr<SetImage>> set;
    for (const SqlRow &row : result.rows) {
        const QString file = getSetImageFile(row.text("image_source"));
        // Rows whose picture is not on disk are skipped. Should none remain, the empty set is
        // still announced, so that listeners get their answer.
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        auto advertisement = std::make_unique<SetImage>();
        advertisement->link_type = row.text("link_type");
        advertisement->link = row.text("link");
        advertisement->position = row.integer("position");
        advertisement->sourceMode = SetImage::SourceMode::Internal;
        advertisement->setImageSource(file);
        set.push_back(std::move(advertisement));
    }
    announce(std::move(set));
}

void AdvertisementManager::announce(std::vector<std::unique_ptr<SetImage>> set)
{
    // Replacing the set destroys the former pictures. The flags change before the signal, so a
    // listener that asks for the set from its slot finds it loaded.
    _set = std::move(set);
    _loading = false;
    _loaded = true;
    emit setLoaded();
}

void AdvertisementManager::handleExternalLink(const SetImage &advertisement)
{
    // Offline, a tap does nothing.
    if (ConnectivityManager::getInstance().hasInternetAccess())
        openURLNative(advertisement.link);
}

void AdvertisementManager::handleInternalLink(const SetImage &advertisement)
{
    MainTabs *tabs = MainTabs::active();
    // Returns before the news item is stored, so that none is left behind for a later visit.
    if (!tabs)
        return;
    // Stored first, so that the news screen finds the message when it opens.
    NewsFeedManager::getInstance().setStoredItemIndex(advertisement.news_item_id);
    tabs->navigateToIndex(tabOfLink(advertisement.link));
}

// Both refusals are only logged; the caller does not learn that no page was opened.
void AdvertisementManager::openURLNative(const QString &url)
{
    if (_viewing.isOpen()) {
        logger.warn("openURLNative, the native WebViewer is already open. Ignoring call.");
        return;
    }
    if (!_viewing.openWebPage(url, localized("ADVERTISEMENT_TITLE")))
        logger.warn("openURLNative, webpage loading failed. Closing viewer.");
}
