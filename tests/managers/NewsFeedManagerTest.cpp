#include "managers/news/NewsFeedManager.h"

#include "core/QMConstants.h"
#include "managers/news/NewsFeed.h"
#include "managers/park/ParkManager.h"
#include "platform/Text.h"
#include "support/AppTest.h"

#include <cmath>

namespace {

TEST(NewsFeedTest, ReadsEveryChildOfTheRootInOrder)
{
    const auto items = NewsFeed::parse(R"(<news>
        <first><id>7</id><dbid>70</dbid><type>push</type><action>open</action><title> Pool </title>
            <open_message>8</open_message><goto_page>4</goto_page><date>today</date><time>10.15</time>
            <short_content><![CDATA[<b>bold</b>]]></short_content><content>All of it</content></first>
        <other><id>8.9</id><short_content> <p>raw <i>markup</i> &amp; more</p> </short_content></other>
    </news>)");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2);

    const NewsItem &first = items->at(0);
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.dbid, 70);
    EXPECT_EQ(first.title, "Pool");
    EXPECT_EQ(first.type, "push");
    EXPECT_EQ(first.action, "open");
    EXPECT_EQ(first.openMessage, 8);
    EXPECT_EQ(first.gotoPage, 4);
    EXPECT_EQ(first.short_content, "<b>bold</b>");
    EXPECT_EQ(first.content, "All of it");
    EXPECT_EQ(first.date + ' ' + first.time, "today 10.15");

    const NewsItem &second = items->at(1);
    EXPECT_EQ(second.id, 8) << "the fraction is dropped";
    EXPECT_EQ(second.dbid, 0);
    EXPECT_EQ(second.gotoPage, 0) << "a missing page is the park home, not the default";
    EXPECT_EQ(second.openMessage, 0);
    EXPECT_EQ(second.type, "");
    EXPECT_EQ(second.short_content, "<p>raw <i>markup</i> &amp; more</p>");
    EXPECT_EQ(second.image, "");
    EXPECT_EQ(second.imagesList(), QStringList{""});
}

TEST(NewsFeedTest, NumbersFromOutsideNeverBreakAnItem)
{
    const auto items =
        NewsFeed::parse("<n><i><id>1e400</id><dbid>-99999999999</dbid><goto_page>abc</goto_page>"
                        "<open_message>  </open_message></i></n>");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->at(0).id, 0);
    EXPECT_EQ(items->at(0).dbid, 0);
    EXPECT_TRUE(std::isnan(items->at(0).gotoPage));
    EXPECT_EQ(items->at(0).openMessage, 0);
}

TEST(NewsFeedTest, RefusesWhatIsNotAWellFormedFeed)
{
    const QByteArray deep = QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000);
    const QByteArray entities =
        R"(<!DOCTYPE n [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><n>&b;</n>)";
    for (const QByteArray &document : {QByteArray("<news><item>"), QByteArray("<a></b>"), deep, entities})
        EXPECT_FALSE(NewsFeed::parse(document)) << document.left(40).toStdString();

    for (const QByteArray &empty : {QByteArray(), QByteArray("no markup at all"), QByteArray("<news/>")})
        EXPECT_EQ(NewsFeed::parse(empty), QList<NewsItem>()) << empty.toStdString();
}

TEST(NewsFeedTest, PictureAddressesCarryTheLineFeedsOfTheirEncoding)
{
    const auto withImage = [](const QString &text) {
        return NewsFeed::parse(("<n><i><image>" + text + "</image></i></n>").toUtf8())->at(0).image;
    };
    const QString prefix = QMConstants::QMNewsImageURL();
    EXPECT_EQ(withImage(""), prefix);
    EXPECT_EQ(withImage("news/pool.jpg"), prefix + "bmV3cy9wb29sLmpwZw==");

    struct Case {
        int length;
        qsizetype encodedSize;
        bool endsWithLineFeed;
    };
    for (const auto &[length, size, lineFeedLast] :
         {Case{54, 72, false}, Case{55, 77, true}, Case{57, 77, true}, Case{58, 81, false}}) {
        const QString encoded = withImage(QString(length, 'x')).mid(prefix.size());
        EXPECT_EQ(encoded.size(), size) << length;
        EXPECT_EQ(encoded.endsWith('\n'), lineFeedLast) << length;
        EXPECT_EQ(encoded.indexOf('\n'), length >= 55 ? 76 : -1) << length;
    }
    EXPECT_EQ(Text::toBase64Lines(QString(114, 'x')).count('\n'), 2) << "one after each 76 characters";
}

class NewsFeedManagerTest : public AppTest {
protected:
    void load()
    {
        bool answered = false;
        const QObject scope;
        NewsFeedManager &feed = NewsFeedManager::getInstance();
        QObject::connect(&feed, &NewsFeedManager::newsLoaded, &scope, [&] { answered = true; });
        QObject::connect(&feed, &NewsFeedManager::newsFailed, &scope, [&] { answered = failed = true; });
        failed = false;
        feed.loadNewsXML();
        waitUntil([&] { return answered; });
    }

    bool failed = false;
};

TEST_F(NewsFeedManagerTest, FetchesTheOpenParksFeedInItsLanguageAndRefreshesWhileAParkIsOpen)
{
    start();
    NewsFeedManager::getInstance().loadNewsXML();
    EXPECT_EQ(NewsFeedManager::getInstance().newsList(), nullptr) << "no park, no request";

    startInPark(2, "de_DE");
    load();
    ASSERT_NE(NewsFeedManager::getInstance().newsList(), nullptr);
    const NewsList &list = *NewsFeedManager::getInstance().newsList();
    EXPECT_EQ(list.parkId, 2);
    EXPECT_EQ(list.language, "de");
    EXPECT_EQ(list.items.first().title, "Poolparty heute Abend um 19 Uhr");
    EXPECT_EQ(server.requests("/newsfeed/getXML/2/de/html").size(), 1);

    clock.advance(4min);
    load();
    clock.advance(1min);
    waitUntil([this] { return server.requests("getXML").size() == 3; });
    EXPECT_EQ(server.requests("getXML").size(), 3) << "a request between ticks does not move them";

    ParkManager::getInstance().closeActivePark();
    clock.advance(10min);
    driver().settle();
    EXPECT_EQ(server.requests("getXML").size(), 3) << "the tick without a park stops the refresh";
}

TEST_F(NewsFeedManagerTest, AFailedOrUnreadableAnswerIsAFailure)
{
    startInPark();
    for (const demo::Reply &reply : {demo::Reply::error(500), demo::Reply{"<news><item>"}}) {
        server.route("/newsfeed/getXML/.*", reply);
        load();
        EXPECT_TRUE(failed) << reply.body.toStdString();
        EXPECT_TRUE(NewsFeedManager::getInstance().loading());
        EXPECT_TRUE(NewsFeedManager::getInstance().newsList()->items.isEmpty());
    }
    EXPECT_TRUE(log.contains("Error while creating XML object: Premature end of document"));
}

} // namespace
