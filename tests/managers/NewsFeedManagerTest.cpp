/*
 * Checks the reading of the news XML first and the fetching of it afterwards. The parser tests
 * hand bytes straight to NewsFeed::parse and look at the items, the error and the mark for a cut
 * feed, with no app running. The manager tests load the same kind of feed from the test server and
 * follow the newsLoaded and newsFailed signals, the request count and the log. Across both, a feed
 * with too many messages is shortened and still succeeds, whereas a malformed or oversized one
 * fails.
 */
#include "managers/news/NewsFeedManager.h"

#include "core/QMConstants.h"
#include "demoserver/HostileFeeds.h"
#include "managers/news/NewsFeed.h"
#include "managers/park/ParkManager.h"
#include "platform/InputLimits.h"
#include "platform/Text.h"
#include "support/AppTest.h"

#include <QStringEncoder>

#include <cmath>

namespace {

// The names of the children do not matter: "first" and "other" both become items, in document
// order.
TEST(NewsFeedTest, ReadsEveryChildOfTheRootInOrder)
{
    const auto items = NewsFeed::parse(R"(<news>
        <first><id>7</id><dbid>70</dbid><type>push</type><action>open</action><title> Pool </title>
            <open_message>8</open_message><goto_page>4</goto_page><date>today</date><time>10.15</time>
            <short_content><![CDATA[<b>bold</b>]]></short_content><content>All of it</content></first>
        <other><id>8.9</id><short_content> <p>raw <i>markup</i> &amp; more</p> </short_content></other>
    </news>)")
                           .items;
    // The items are optional: no value means that the document was refused, while an empty list
    // means a feed without messages. The assertion must come before the list is used.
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
    // CDATA is taken over as written, without the wrapper, so its tags stay usable as markup.
    EXPECT_EQ(first.short_content, "<b>bold</b>");
    EXPECT_EQ(first.content, "All of it");
    EXPECT_EQ(first.date + ' ' + first.time, "today 10.15");

    const NewsItem &second = items->at(1);
    EXPECT_EQ(second.id, 8) << "the fraction is dropped";
    EXPECT_EQ(second.dbid, 0);
    EXPECT_EQ(second.gotoPage, 0) << "a missing page is the park home, not the default";
    EXPECT_EQ(second.openMessage, 0);
    EXPECT_EQ(second.type, "");
    // Real child elements are kept as markup too. The "&amp;" stays escaped, because the field is
    // now markup and a bare "&" would change its meaning. Blanks around the field are dropped.
    EXPECT_EQ(second.short_content, "<p>raw <i>markup</i> &amp; more</p>");
    EXPECT_EQ(second.image, "");
    // A missing picture gives a list with one empty entry, not an empty list.
    EXPECT_EQ(second.imagesList(), QStringList{""});
}

TEST(NewsFeedTest, NumbersFromOutsideNeverBreakAnItem)
{
    const auto items =
        NewsFeed::parse("<n><i><id>1e400</id><dbid>-99999999999</dbid><goto_page>abc</goto_page>"
                        "<open_message>  </open_message></i></n>")
            .items;
    ASSERT_TRUE(items);
    // 1e400 lies beyond the range of a double, and the dbid below it beyond that of a 32-bit int;
    // both fall back to 0.
    EXPECT_EQ(items->at(0).id, 0);
    EXPECT_EQ(items->at(0).dbid, 0);
    // The page keeps "not a number" apart from 0, because 0 is a real target. NaN equals nothing,
    // itself included, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(items->at(0).gotoPage));
    EXPECT_EQ(items->at(0).openMessage, 0);
}

TEST(NewsFeedTest, RefusesWhatIsNotAWellFormedFeed)
{
    // Well formed, and refused for its depth of 5000 elements alone.
    const QByteArray deep = QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000);
    // Refused although it is small: "&b;" would expand to four times ten, so 40 characters.
    const QByteArray entities =
        R"(<!DOCTYPE n [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><n>&b;</n>)";
    for (const QByteArray &document : {QByteArray("<news><item>"), QByteArray("<a></b>"), deep, entities})
        EXPECT_FALSE(NewsFeed::parse(document).items) << document.left(40).toStdString();

    // Nothing to read is no error: the result holds a list, and the list is empty.
    for (const QByteArray &empty : {QByteArray(), QByteArray("no markup at all"), QByteArray("<news/>")})
        EXPECT_EQ(NewsFeed::parse(empty).items, QList<NewsItem>()) << empty.toStdString();
}

TEST(NewsFeedTest, ReadsTheFeedInTheEncodingItDeclares)
{
    // The line feed in front puts the declaration off the very start, where strict XML wants it,
    // and the closing tag has blanks before its ">". Both must be accepted in each encoding below.
    const auto feed = [](const QString &declaration) {
        return "\n" + declaration
               + "\n<news><i><title>Café crème</title><short_content><b>Café</b> crème"
                 "</short_content   ></i></news>";
    };
    const auto encoded = [](QStringConverter::Encoding encoding, const QString &text) {
        // The name "UTF-16" leaves the byte order open, so the byte order mark in front has to
        // tell the two UTF-16 cases apart.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    struct Case {
        const char *name;
        QByteArray document;
    };
    const Case cases[] = {
        {"UTF-8", feed("<?xml version='1.0' encoding='UTF-8'?>").toUtf8()},
        {"UTF-8 undeclared", feed("").toUtf8()},
        {"UTF-16", encoded(QStringConverter::Utf16LE, feed("<?xml version='1.0' encoding='UTF-16'?>"))},
        {"UTF-16BE", encoded(QStringConverter::Utf16BE, feed("<?xml version='1.0' encoding='UTF-16'?>"))},
        {"Latin-1", feed("<?xml version='1.0' encoding='ISO-8859-1'?>").toLatin1()},
    };
    for (const auto &[name, document] : cases) {
        const NewsFeed::Parsed parsed = NewsFeed::parse(document);
        ASSERT_TRUE(parsed.items) << name << ": " << parsed.error.toStdString();
        ASSERT_EQ(parsed.items->size(), 1) << name;
        EXPECT_EQ(parsed.items->at(0).title, "Café crème") << name;
        EXPECT_EQ(parsed.items->at(0).short_content, "<b>Café</b> crème") << name;
    }
}

TEST(NewsFeedTest, AFieldThatHoldsElementsIsItsOwnMarkup)
{
    // The closing tag carries a blank before its ">", so the end of the field must be found in
    // that form too.
    const auto shortText = [](const QByteArray &field) {
        return NewsFeed::parse("<n><i><short_content>" + field + "</short_content ></i></n>")
            .items->at(0)
            .short_content;
    };
    // The markup is written anew: attributes get double quotes, so the quotes inside the value
    // become "&quot;", and the blank in the closing tag goes. The escaped "&lt;now&gt;" must stay
    // escaped, or plain text would turn into a tag.
    EXPECT_EQ(shortText(" Book <a href='x?a=1&amp;b=\"2\"'>here</a > &lt;now&gt; "),
              R"(Book <a href="x?a=1&amp;b=&quot;2&quot;">here</a> &lt;now&gt;)");
    // An empty element comes back as a pair of tags, CDATA inside an element keeps its wrapper,
    // and the comment is left out.
    EXPECT_EQ(shortText("<p>one<br/><![CDATA[<b>two</b>]]><!-- not shown --></p>"),
              "<p>one<br></br><![CDATA[<b>two</b>]]></p>");
}

TEST(NewsFeedTest, ReadsNoMoreThanItsLimitOfMessages)
{
    const auto items = [](qsizetype count) {
        return "<news>" + QByteArray("<i><title>Card</title></i>").repeated(count) + "</news>";
    };
    const NewsFeed::Parsed full = NewsFeed::parse(items(InputLimits::MaxNewsItems));
    EXPECT_EQ(full.items->size(), InputLimits::MaxNewsItems);
    // Exactly the limit counts as complete; one message more sets the mark.
    EXPECT_FALSE(full.cut);

    // The broken tail would make the whole document malformed if it were read, so a result at all
    // shows that reading stops at the limit.
    const NewsFeed::Parsed cut = NewsFeed::parse(items(InputLimits::MaxNewsItems + 1) + "<not closed");
    ASSERT_TRUE(cut.items) << "what lies beyond the limit is not read";
    EXPECT_EQ(cut.items->size(), InputLimits::MaxNewsItems);
    EXPECT_TRUE(cut.cut);
}

TEST(NewsFeedTest, AFieldIsCutAtItsLimitAndAMarkupFieldBeforeAHalfTag)
{
    // The limit falls on the "<" of "</b>" after the first, and on its "b" after the second.
    const QString limit = QString("x").repeated(InputLimits::MaxNewsFieldLength - 7);
    for (const QString &head : {limit, limit + 'x'}) {
        const QByteArray field = (head + "<b>a</b> and more").toUtf8();
        const NewsFeed::Parsed parsed =
            NewsFeed::parse("<n><i><title><![CDATA[" + field + "]]></title><short_content><![CDATA[" + field
                            + "]]></short_content><content><![CDATA[" + field + "]]></content></i></n>");
        const NewsItem &item = parsed.items->at(0);
        EXPECT_EQ(item.title, (head + "<b>a</b> and more").left(InputLimits::MaxNewsFieldLength))
            << "plain text";
        // The half tag is dropped whole, so the field ends up to three characters short of the
        // limit, with "<b>" still open.
        EXPECT_EQ(item.short_content, head + "<b>a");
        EXPECT_EQ(item.content, head + "<b>a");
        // Here the open tag is closed again. That makes the first text one character longer than
        // the limit and the second two, so the limit is no upper bound for this field.
        EXPECT_EQ(item.cardText, head + "<b>a</b>");
    }
}

TEST(NewsFeedTest, PictureAddressesCarryTheLineFeedsOfTheirEncoding)
{
    const auto withImage = [](const QString &text) {
        return NewsFeed::parse(("<n><i><image>" + text + "</image></i></n>").toUtf8()).items->at(0).image;
    };
    const QString prefix = QMConstants::QMNewsImageURL();
    // An empty image element still gives the bare prefix, unlike a missing one, which gives an
    // empty string.
    EXPECT_EQ(withImage(""), prefix);
    EXPECT_EQ(withImage("news/pool.jpg"), prefix + "bmV3cy9wb29sLmpwZw==");

    struct Case {
        int length;
        qsizetype encodedSize;
        bool endsWithLineFeed;
    };
    // Three bytes become four characters, and a line feed follows each full line of 76. So 54
    // bytes give 72 characters and no feed; 55 and 57 both fill 76 characters, plus the feed; 58
    // give 80 characters with the feed in the middle, 81 in all.
    for (const auto &[length, size, lineFeedLast] :
         {Case{54, 72, false}, Case{55, 77, true}, Case{57, 77, true}, Case{58, 81, false}}) {
        const QString encoded = withImage(QString(length, 'x')).mid(prefix.size());
        EXPECT_EQ(encoded.size(), size) << length;
        EXPECT_EQ(encoded.endsWith('\n'), lineFeedLast) << length;
        EXPECT_EQ(encoded.indexOf('\n'), length >= 55 ? 76 : -1) << length;
    }
    // 114 bytes are twice 57 and fill two lines, so the second feed is the last character.
    EXPECT_EQ(Text::toBase64Lines(QString(114, 'x')).count('\n'), 2) << "one after each 76 characters";
}

class NewsFeedManagerTest : public AppTest {
protected:
    // Loads once and waits for either outcome. The signals are connected before the request goes
    // out, so that no answer is missed, and they hang on a local object, so that later refreshes
    // do not touch the locals of a finished call.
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

    // Outcome of the latest load() only, as each call resets it.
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

    // The first load sets the rhythm. The load after four minutes is the second request, and one
    // more minute reaches the five-minute tick, which makes the third. Had the second load
    // restarted the timer, nothing would come yet.
    clock.advance(4min);
    load();
    clock.advance(1min);
    waitUntil([this] { return server.requests("getXML").size() == 3; });
    EXPECT_EQ(server.requests("getXML").size(), 3) << "a request between ticks does not move them";

    ParkManager::getInstance().closeActivePark();
    // Long enough for two ticks, and settle() then lets a request that was started show up in the
    // count.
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
        // After a failure there is a list without items, whereas without a park there is no list
        // at all.
        EXPECT_TRUE(NewsFeedManager::getInstance().newsList()->items.isEmpty());
    }
    EXPECT_TRUE(log.contains("Error while creating XML object: Premature end of document"));
}

TEST_F(NewsFeedManagerTest, AFeedBeyondItsLimitsIsCutOrRefusedAndSaysSo)
{
    startInPark();
    // A million messages still fit the byte limit, so the reply is read and only the count limit
    // applies.
    server.route("/newsfeed/getXML/.*", demo::Reply{demo::HostileFeeds::manyItems(1'000'000)});
    load();
    EXPECT_FALSE(failed);
    EXPECT_EQ(NewsFeedManager::getInstance().newsList()->items.size(), InputLimits::MaxNewsItems);
    EXPECT_TRUE(log.contains("the feed holds more than 500 messages; the rest is left out."));

    // The limit in bytes serves as the number of messages here. Each message takes several bytes,
    // so the reply is bound to be too large and is refused as a whole instead of being cut.
    server.route("/newsfeed/getXML/.*",
                 demo::Reply{demo::HostileFeeds::manyItems(InputLimits::MaxNewsFeedBytes)});
    load();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log.contains("request failed: The reply is larger than 8388608 bytes."));
}

} // namespace
