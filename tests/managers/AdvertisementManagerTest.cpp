/*
 * Runs the advertisement manager against the demo server and checks which advertisements it shows:
 * the set of the day, the stored set or none. A test opens a park first, since the manager's
 * instance goes when the park closes, and then lays a route over the server's own answers where it
 * needs a bad, slow or oversized reply. reload() asks for the set and returns the links in the
 * order shown, whichever set was announced. The server records its requests, so tests forget the
 * earlier ones before they count.
 */
#include "managers/advertisement/AdvertisementManager.h"

#include "core/MainTabs.h"
#include "core/QMConstants.h"
#include "managers/news/NewsFeedManager.h"
#include "managers/park/ParkManager.h"
#include "platform/InputLimits.h"
#include "platform/Text.h"
#include "support/AppTest.h"
#include "views/QMMainTabBarView.h"

#include <QBuffer>

namespace {

demo::Reply png()
{
    // The bytes are a real PNG made in memory, so they decode as a picture, unlike the plain text
    // that other replies send under a picture's name.
    QImage image(61, 44, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return {.body = buffer.data(), .type = "image/png"};
}

class AdvertisementManagerTest : public AppTest {
protected:
    static AdvertisementManager &manager() { return AdvertisementManager::getInstance(); }

    static QStringList links()
    {
        QStringList shown;
        for (const SetImage *advertisement : manager().getAdvertisementImageList())
            shown << advertisement->link;
        return shown;
    }

    /// Loads the set anew and waits for it.
    QStringList reload()
    {
        // The handler is connected before the reload, so an announcement made during the call is
        // not missed. The flag does not tell which load was announced, so an earlier one that is
        // still under way could end the wait as well.
        bool announced = false;
        const QObject scope;
        QObject::connect(&manager(), &AdvertisementManager::setLoaded, &scope, [&] { announced = true; });
        manager().reloadAdvertisements();
        waitUntil([&] { return announced; });
        return links();
    }

    void answerPicture(const QString &name, const demo::ContentServer::Handler &handler)
    {
        // The address carries the name in Base64, which may hold a plus sign. The route is a
        // pattern, hence the escape.
        server.route("/advertisement/getSetImage/" + QRegularExpression::escape(Text::toBase64Lines(name)),
                     handler);
    }
    void answerPicture(const QString &name, const demo::Reply &reply)
    {
        // The reply is captured by value, because the handler runs long after this call has
        // returned.
        answerPicture(name, [reply](const demo::Request &) { return reply; });
    }
    void answerSet(const demo::Reply &reply) { server.route("/advertisement/getDailySet/.*", reply); }

    // The set of the day has one more advertisement in front, whose link is a web address that
    // depends on language and park. Tests take it off before they compare with this list.
    const QStringList daily{"GO_TO_ACTIVITIES", "GO_TO_NEWS", "GO_TO_MAP"};
    const QStringList stored{"GO_TO_MAP", "GO_TO_ACTIVITIES"};
};

TEST_F(AdvertisementManagerTest, ShowsTheDailySetInItsSlotsAndTheStoredOneOffline)
{
    startInPark(1, "de_DE");
    setNetwork(true);
    QStringList shown = reload();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_TRUE(shown.takeFirst().endsWith("/mobile.php?taal=de&device=phone&park=1"));
    EXPECT_EQ(shown, daily);
    EXPECT_EQ(server.requests("getDailySet").last().path, "/advertisement/getDailySet/1/de");
    EXPECT_EQ(AdvertisementManager::getDefaultAdvertisementImage().fileName(), "default_DE.png");
    // A name that climbs out of its folder with ".." gives an empty path.
    EXPECT_EQ(AdvertisementManager::getSetImageFile("../1/uk/db.sqlite"), "");

    setNetwork(false);
    EXPECT_EQ(reload(), stored);
    // The second offline load gives the same two links, so the stored set replaces what was shown
    // and is not added to it.
    EXPECT_EQ(reload(), stored);
}

TEST_F(AdvertisementManagerTest, LeavesOutPicturesThatFailThreeTimesOrAreNoPictures)
{
    startInPark();
    setNetwork(true);
    reload();
    server.forgetRequests();
    answerPicture("en/offline_activities.jpg", demo::Reply::error(500));
    answerPicture("en/offline_map.jpg", demo::Reply{"no picture"});
    // Of the four pictures one gets an error and one arrives as text that does not decode, which
    // leaves two.
    EXPECT_EQ(reload().size(), 2);
    EXPECT_EQ(server.requests(Text::toBase64Lines("en/offline_activities.jpg")).size(),
              SetImage::MAX_RETRY_ATTEMPTS);

    std::atomic_int attempts = 0;
    answerPicture("en/offline_map.jpg", [&attempts](const demo::Request &) {
        // With three attempts the answers are 503, 503 and then the picture, so success on the
        // last attempt still counts.
        return ++attempts < SetImage::MAX_RETRY_ATTEMPTS ? demo::Reply::error(503) : png();
    });
    EXPECT_EQ(reload().last(), "GO_TO_MAP");

    // A set whose pictures all fail is announced empty: the stored one does not take its place.
    for (const char *name : {"en/early_booking.jpg", "en/pool_party.jpg", "en/offline_map.jpg"})
        answerPicture(name, demo::Reply::error(404));
    // Three pictures now get a 404, and the one for the activities still gets its 500 from the
    // route above, so all four fail.
    EXPECT_EQ(reload(), QStringList{});
    EXPECT_TRUE(manager().hasImagesLoaded());
}

TEST_F(AdvertisementManagerTest, AReplyWithoutASetGivesTheStoredOne)
{
    startInPark();
    setNetwork(true);
    for (const demo::Reply &reply :
         {demo::Reply{"<set><open>"}, demo::Reply{"<set/>"}, demo::Reply::error(500)}) {
        answerSet(reply);
        EXPECT_EQ(reload(), stored) << describe(reply.body);
    }
    EXPECT_TRUE(log.contains("Error while creating XML object: "));

    // Names that are not Base64 or say "-1" name no picture, and the rest of the set still shows.
    answerSet(demo::Reply{"<set><a><image_source>%%</image_source><link>GO_TO_NEWS</link></a>"
                          "<b><image_source>LTE=</image_source></b><c><image_source>"
                          + Text::toBase64("en/offline_map.jpg").toLatin1()
                          + "</image_source><link>GO_TO_MAP</link><position>7</position></c>"
                            "<d><image_source>"
                          + Text::toBase64("en/offline_map.jpg").toLatin1()
                          + "</image_source><link>GO_TO_TIMES</link><position>1</position></d></set>"});
    // The last two entries name the same picture, so it is position 7, beyond the four entries of
    // the set, that keeps GO_TO_MAP out.
    EXPECT_EQ(reload(), QStringList{"GO_TO_TIMES"});
}

TEST_F(AdvertisementManagerTest, AReplyBeyondItsLimitsIsCutOrGivesTheStoredSet)
{
    startInPark();
    setNetwork(true);
    const QByteArray advertisement = "<a><image_source>" + Text::toBase64("en/offline_map.jpg").toLatin1()
                                     + "</image_source><link>GO_TO_MAP</link><position>1</position></a>";
    // One entry takes about 104 bytes, so a thousand stay below the limit of 262144 bytes and ten
    // thousand go far beyond it. The thousand all claim position 1, so of the twenty that are
    // fetched one is shown.
    answerSet(demo::Reply{"<set>" + advertisement.repeated(1000) + "</set>"});
    server.forgetRequests();
    EXPECT_EQ(reload(), QStringList{"GO_TO_MAP"});
    EXPECT_EQ(server.requests("getSetImage").size(), InputLimits::MaxAdvertisements);
    EXPECT_TRUE(log.contains("the set holds 1000 advertisements; only the first 20 are fetched."));

    answerSet(demo::Reply{"<set>" + advertisement.repeated(10'000) + "</set>"});
    EXPECT_EQ(reload(), stored);
    EXPECT_TRUE(log.contains("replyHandler, The reply is larger than 262144 bytes."));
}

TEST_F(AdvertisementManagerTest, AnEarlierReplysPicturesAreIgnored)
{
    startInPark();
    setNetwork(true);
    answerPicture("en/early_booking.jpg",
                  demo::Reply{.body = png().body, .fault = demo::Reply::Fault::Stall});
    manager().reloadAdvertisements();
    // The picture requests show that the first set has been read. Its stalled picture is still
    // open when the second load begins, and must neither hold that load up nor cost it a picture.
    waitUntil([this] { return !server.requests("getSetImage").isEmpty(); });
    server.dropLastRoute();
    EXPECT_EQ(reload().size(), 4);
}

TEST_F(AdvertisementManagerTest, RefreshesEveryThreeHoursUntilTheParkCloses)
{
    startInPark();
    setNetwork(true);
    reload();
    server.forgetRequests();
    clock.advance(QMConstants::CheckEverySecondsForAdvertisementUpdate);
    waitUntil([this] { return !server.requests("getDailySet").isEmpty(); });

    ParkManager::getInstance().closeActivePark();
    EXPECT_EQ(AdvertisementManager::existingInstance(), nullptr);
    // Unloading without an instance must not create one.
    AdvertisementManager::unloadAdvertisements();
    EXPECT_EQ(AdvertisementManager::existingInstance(), nullptr);
    // Pictures asked for before the close may still arrive at the server, but no new set is fetched.
    server.forgetRequests();
    // Two intervals pass, so a timer that outlived the park would have fired by now.
    clock.advance(2 * QMConstants::CheckEverySecondsForAdvertisementUpdate);
    driver().settle();
    EXPECT_TRUE(server.requests("getDailySet").isEmpty());
}

TEST_F(AdvertisementManagerTest, AnInternalLinkOpensItsSectionAndItsNewsMessage)
{
    startInPark();
    // The cast needs the main tab bar to be the active view, which holds once a park is open.
    const auto selectedTab = [] {
        return dynamic_cast<QMMainTabBarView *>(MainTabs::active())->mainNavigator().selectedIndex();
    };
    SetImage advertisement;
    for (const auto &[link, tab] : std::initializer_list<std::pair<const char *, int>>{
             {"GO_TO_TIMES", MainTabs::TABBARINDEX_TIME},
             {"GO_TO_PARK", MainTabs::TABBARINDEX_HOME},
             {"GO_TO_DISCOUNT", MainTabs::TABBARINDEX_DISCOUNT},
             {"GO_TO_NOWHERE", MainTabs::TABBARINDEX_HOME}}) {
        // The unknown link comes right after the discount tab, so the home tab shows that it leads
        // home and does not just leave the guest where they were. An index of -1 means that no
        // message is waiting to be opened.
        advertisement.link = link;
        manager().handleInternalLink(advertisement);
        driver().settle();
        EXPECT_EQ(selectedTab(), tab) << link;
        EXPECT_EQ(NewsFeedManager::getInstance().storedItemIndex(), -1);
    }

    advertisement.link = "GO_TO_NEWS";
    constexpr int PoolParty = 85;
    advertisement.news_item_id = PoolParty;
    manager().handleInternalLink(advertisement);
    EXPECT_EQ(NewsFeedManager::getInstance().storedItemIndex(), PoolParty);
    driver().settle();
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_NEWS);
    // The news screen opens the demo's pool party.
    waitFor("imageHeader");
}

} // namespace
