/*
 * Runs the news tab of the whole app on a phone and a tablet and checks how feeds from the test
 * server become cards and messages. A test sets the server's answer with serveFeed or a route,
 * then opens the tab, which normally fetches the feed; to fetch again it leaves for another tab
 * and comes back. On a phone a message covers the list, so the tests go back before they touch the
 * next card, while on a tablet both stay side by side. The test clock drives the timed refresh.
 */
#include "components/HtmlDialect.h"
#include "core/QM.h"
#include "core/QMConstants.h"
#include "demoserver/HostileFeeds.h"
#include "managers/gps/GPSManager.h"
#include "managers/news/NewsFeedManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/InputLimits.h"
#include "support/AppTest.h"
#include "views/QMMainTabBarView.h"

#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTextDocumentFragment>

namespace {

class NewsViewTest : public AppTestOnDevices {
protected:
    // Waits for the first card, so the feed in force must have at least one. Without an earlier
    // serveFeed this is the demo server's own feed.
    void openNews()
    {
        startInPark();
        setNetwork(true);
        openTab(MainTabs::TABBARINDEX_NEWS);
        waitFor("newsCard0");
    }

    // The index of the chosen main tab. Tests use it to see whether a tap led to another section
    // or stayed in the news.
    static int selectedTab()
    {
        return qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView())
            ->mainNavigator()
            .selectedIndex();
    }

    /// A point of the text that lies on a link.
    static QPointF onLink(QQuickItem &text)
    {
        // Where a link lies depends on font and width, so the text is searched in steps of 2, row
        // by row, until linkAt names a link. The hit is mapped to the scene, as the driver taps
        // there.
        for (qreal y = 0; y < text.height(); y += 2) {
            for (qreal x = 0; x < text.width(); x += 2) {
                QString link;
                QMetaObject::invokeMethod(&text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                          Q_ARG(qreal, y));
                if (!link.isEmpty())
                    return text.mapToScene({x, y});
            }
        }
        ADD_FAILURE() << "no link in " << text.objectName().toStdString();
        return {};
    }

    // The number of feed requests the server has noted so far. It grows on the server's side, so a
    // test that expects a new request waits for the number to change before it goes on.
    qsizetype fetches() const { return server.requests("/newsfeed/getXML/").size(); }

    /// A feed of one message, and of one card that opens it.
    void serveFeed(const QByteArray &items)
    {
        // The items are put between the root tags as they are, so an empty argument makes a valid
        // feed without news. The route stays in force for later fetches until a test sets another
        // one.
        server.route("/newsfeed/getXML/.*", demo::Reply{"<news>" + items + "</news>"});
    }
};

RUN_ON_PHONE_AND_TABLET(NewsViewTest);

TEST_P(NewsViewTest, ACardOpensItsMessageOrItsSection)
{
    openNews();
    tap("newsCard0");
    EXPECT_TRUE(
        sees("Music, balloons and lemonade for everyone: tonight the tropical pool of Heidemeer is open "
             "for the pool party only, from 7 to 9 pm. Don't forget your towel!"));
    if (onPhone()) {
        // On a phone the message has taken the place of the list, and newsCard2 can be tapped only
        // after going back.
        pressBack();
        waitFor("newsCard0");
    } else {
        EXPECT_TRUE(sees("newsCard1")) << "the list stays beside the message";
        // The picture's shadow band stays over the message, along the list.
        const QRectF band = waitFor("shadowBand").bounds;
        // The band must begin at the picture's top left corner and be as high as the picture, so
        // it follows the picture's size.
        EXPECT_EQ(band.topLeft(), waitFor("fillUpImage").bounds.topLeft());
        EXPECT_EQ(band.height(), waitFor("fillUpImage").bounds.height());
    }

    tap("newsCard2");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINXED_ACTIVITIES);
}

TEST_P(NewsViewTest, TwitterCardsAndCardsWithoutActionDoNotReact)
{
    // The first card names an existing message and an action that would open it, so it is the type
    // twitter that keeps it still. The third asks for a page number that leads nowhere.
    serveFeed("<i><id>1</id><type>twitter</type><action>open</action><open_message>2</open_message>"
              "<short_content>Sunny</short_content></i>"
              "<i><id>2</id><type>park</type><action>nothing</action><title>Quiet</title></i>"
              "<i><id>3</id><type>unknown</type><action>goto</action><goto_page>42</goto_page><title>Far</"
              "title></i>");
    openNews();
    // One check after the three taps is enough: a card that reacted would have changed the tab or
    // opened a message.
    for (const char *card : {"newsCard0", "newsCard1", "newsCard2"})
        tap(card);
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_NEWS);
    EXPECT_FALSE(sees("newsContent"));
    EXPECT_TRUE(sees("unknown message")) << "an unknown type looks like a park card, with its own word";
}

TEST_P(NewsViewTest, ACardOfTheMessageOnDisplayDoesNothingButOpensItAgainLater)
{
    openNews();
    tap("newsCard1");
    waitFor("newsTitle");
    if (onPhone()) {
        // Going back must also forget which message was on display. Otherwise the card would still
        // be taken for the one shown, and the second tap would do nothing.
        pressBack();
        tap("newsCard1");
        EXPECT_TRUE(sees("newsTitle")) << "the message opens again after the guest came back";
    } else {
        server.forgetRequests();
        tap("newsCard1");
        EXPECT_TRUE(sees("newsTitle")) << "the message on display stays";
    }
}

TEST_P(NewsViewTest, AStoredMessageOpensAtTheNextVisitOrIsReportedMissing)
{
    startInPark();
    setNetwork(true);
    // The index has to be stored before the tab opens, as the visit is what uses it. It is used
    // once: -1 afterwards means that nothing is stored.
    NewsFeedManager::getInstance().setStoredItemIndex(86);
    openTab(MainTabs::TABBARINDEX_NEWS);
    waitFor("Welcome to Heidemeer");
    EXPECT_TRUE(sees("newsContent"));
    EXPECT_EQ(NewsFeedManager::getInstance().storedItemIndex(), -1);
    if (onPhone())
        pressBack();

    // Leaves the news first, so that opening the tab again counts as a new visit that looks at the
    // stored index.
    openTab(MainTabs::TABBARINDEX_HOME);
    NewsFeedManager::getInstance().setStoredItemIndex(999);
    openTab(MainTabs::TABBARINDEX_NEWS);
    waitFor("This message is no longer available.");
    tap("okButton");
    EXPECT_TRUE(sees("newsCard0"));
    // The index is cleared for a missing message too, so that the notice does not come back at
    // each visit.
    EXPECT_EQ(NewsFeedManager::getInstance().storedItemIndex(), -1);
}

TEST_P(NewsViewTest, AStoredMessageTakesThePlaceOfOneLeftOpen)
{
    openNews();
    tap("newsCard0");
    waitFor("newsTitle");
    openTab(MainTabs::TABBARINDEX_HOME);
    NewsFeedManager::getInstance().setStoredItemIndex(86);
    openTab(MainTabs::TABBARINDEX_NEWS);
    waitFor("Welcome to Heidemeer");
    EXPECT_FALSE(sees("Music, balloons and lemonade for everyone"));
    if (onPhone())
        pressBack();
    // On a phone a single step back must reach the list. If the new message had been laid on top
    // of the old one, the old one would appear here instead.
    EXPECT_TRUE(sees("newsCard0")) << "the list lies right below";
}

TEST_P(NewsViewTest, EachVisitFetchesUnlessAPushedMessageIsAtHandForThisParkAndLanguage)
{
    openNews();
    openTab(MainTabs::TABBARINDEX_HOME);
    openTab(MainTabs::TABBARINDEX_NEWS);
    // The server notes the request on its own thread, a moment after the app sent it.
    waitUntil([this] { return fetches() == 2; });

    // The push is delivered only after the position has been determined, and while the app is in
    // the background. Coming back to the foreground opens the message without a tap.
    GPSManager::getInstance().start();
    waitUntil([] { return GPSManager::getInstance().phase() == GPSManager::Phase::PHASE_STATE_DETERMINED; });
    openTab(MainTabs::TABBARINDEX_HOME);
    device().setForeground(false);
    ASSERT_TRUE(device().push().deliver("7_0_85"));
    device().setForeground(true);
    EXPECT_TRUE(sees("newsTitle"));
    if (onPhone())
        pressBack();
    openTab(MainTabs::TABBARINDEX_HOME);
    openTab(MainTabs::TABBARINDEX_NEWS);
    // Still the two fetches from before the push: neither the opened message nor the visit after
    // it asked the server again.
    EXPECT_EQ(fetches(), 2) << "the pushed message is in the list at hand";

    tap("settingsMenu");
    tap("SETTINGS_OPTION_PARK");
    tap("park2");
    waitFor("ParkHomeView");
    openTab(MainTabs::TABBARINDEX_NEWS);
    // The former park's list is not at hand.
    waitFor("Welcome to De Vossenkamp");
    // No wait is needed here, as the text of the new park is on the screen and its feed must have
    // been requested to get there.
    EXPECT_EQ(fetches(), 3);
}

TEST_P(NewsViewTest, OfflineEmptyAndFailedFeedsSayWhy)
{
    startInPark();
    setNetwork(false);
    openTab(MainTabs::TABBARINDEX_NEWS);
    EXPECT_TRUE(sees("There is no internet connection. The news appears as soon as you are back online."));
    // The list has to appear by itself once the network is back, without another visit to the tab.
    setNetwork(true);
    waitFor("newsCard0");

    serveFeed("");
    openTab(MainTabs::TABBARINDEX_HOME);
    openTab(MainTabs::TABBARINDEX_NEWS);
    waitFor("There is no news at the moment.");

    // The feed breaks off inside an item. It must be reported as a failure and not as a feed
    // without news, which has its own text just above.
    server.route("/newsfeed/getXML/.*", demo::Reply{"<news><i>"});
    openTab(MainTabs::TABBARINDEX_HOME);
    openTab(MainTabs::TABBARINDEX_NEWS);
    waitFor("Loading failed. Please try again later.");
}

TEST_P(NewsViewTest, TheFiveMinuteRefreshShowsWhatIsNewAndKeepsThePlaceOtherwise)
{
    openNews();
    QQuickItem *list = waitFor("newslistgroup").item;
    const QRectF bounds = waitFor("newslistgroup").visibleBounds;
    // Drags from a quarter of the height below the middle to a quarter above it, so the list
    // scrolls down by about half its visible height. The assertion on the place makes sure that
    // there is a position to lose.
    driver().drag(bounds.center() + QPointF(0, bounds.height() / 4),
                  bounds.center() - QPointF(0, bounds.height() / 4));
    const qreal place = list->property("contentY").toReal();
    ASSERT_GT(place, 0) << "the demo's feed is longer than the screen";
    const qsizetype before = fetches();
    clock.advance(QMConstants::UpdateTimeNewsInMiliseconds);
    // Waits for the new request and then for the app to settle. Without both, the position could
    // be compared before the refreshed feed had been handled.
    waitUntil([&] { return fetches() > before; });
    driver().settle();
    EXPECT_EQ(list->property("contentY").toReal(), place);

    serveFeed("<i><id>1</id><type>park</type><action>nothing</action><title>Fresh news</title></i>");
    clock.advance(QMConstants::UpdateTimeNewsInMiliseconds);
    waitFor("Fresh news");
    // The new feed has one item, so the cards of the former feed must be gone and not merely
    // pushed down.
    EXPECT_FALSE(sees("newsCard1"));
}

TEST_P(NewsViewTest, ShownCardsOpenTheirMessagesWhileARefetchIsPendingAndAfterItFailed)
{
    // The two cards refer to messages by id, not by place: newsCard0 opens id 3 and newsCard1
    // opens id 4. Their texts differ, so a mix-up would show.
    serveFeed("<i><id>1</id><action>open</action><open_message>3</open_message><title>Sauna</title></i>"
              "<i><id>2</id><action>open</action><open_message>4</open_message><title>Bikes</title></i>"
              "<i><id>3</id><action>nothing</action><content>The sauna opens at ten.</content></i>"
              "<i><id>4</id><action>nothing</action><content>Bikes for hire at the reception.</content></i>");
    openNews();
    struct Case {
        demo::Reply reply;
        const char *card;
        const char *message;
    };
    // With the stalled answer the fetch stays open and there is no notice to wait for. With the
    // error 500 the test waits for the failure notice, so that the card is tapped after the fetch
    // has ended. The list from the first fetch has to serve both times.
    const Case cases[] = {
        {{.fault = demo::Reply::Fault::Stall}, "newsCard0", "The sauna opens at ten."},
        {demo::Reply::error(500), "newsCard1", "Bikes for hire at the reception."},
    };
    for (const auto &[reply, card, message] : cases) {
        server.route("/newsfeed/getXML/.*", reply);
        const qsizetype before = fetches();
        openTab(MainTabs::TABBARINDEX_HOME);
        openTab(MainTabs::TABBARINDEX_NEWS);
        // Makes sure that the refetch has reached the server before the card is tapped, as the
        // first case is about a fetch still under way.
        waitUntil([&] { return fetches() > before; });
        if (reply.status != 200)
            waitFor("Loading failed. Please try again later.");
        tap(card);
        EXPECT_TRUE(sees(message)) << card;
        if (onPhone())
            pressBack();
    }
}

TEST_P(NewsViewTest, ALinkOpensAlsoFromACardThatDoesNotReact)
{
    const QString link = server.origin() + "/mobile.php";
    // The link stands in character data, so the card gets it as markup within its text and not as
    // elements of the feed.
    const QString shortText =
        "<short_content><![CDATA[Book <a href=\"" + link + "\">here</a>]]></short_content>";
    serveFeed(("<i><id>1</id><type>twitter</type><action>open</action><open_message>2</open_message>"
               + shortText + "</i><i><id>2</id><type>park</type><action>nothing</action><title>Quiet</title>"
               + shortText + "</i>")
                  .toUtf8());
    openNews();
    for (const char *card : {"newsCard0", "newsCard1"}) {
        // Taps the link itself and not the middle of the card. Neither card reacts to a tap, one
        // for its type and one for its action, yet the link in its text must work.
        driver().tap(onLink(*waitFor(card).item->findChild<QQuickItem *>("short_content")));
        EXPECT_EQ(device().openedAddresses().size(), card == QString("newsCard0") ? 1 : 2) << card;
        // The viewer has to be closed before the next card, as an address asked for while it is
        // open is not opened.
        tap("viewerCloseButton");
    }
    EXPECT_EQ(device().openedAddresses(), QStringList({link, link}));
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_NEWS);
    EXPECT_FALSE(sees("newsContent"));
}

TEST_P(NewsViewTest, ALinkInACardOpensInTheViewerOnce)
{
    openNews();
    NewsFeedManager::getInstance().openURLNative(server.origin() + "/mobile.php");
    // The viewer still shows the first address, so this second request is dropped and only the
    // first one is recorded.
    NewsFeedManager::getInstance().openURLNative(server.origin() + "/other");
    EXPECT_EQ(device().openedAddresses(), QStringList{server.origin() + "/mobile.php"});
}

TEST_P(NewsViewTest, FeedsInOtherEncodingsOrWithHostileMarkupShowTheirCards)
{
    const QString accented = "<?xml version='1.0' encoding='%1'?><news><i><title>%2</title>"
                             "<short_content><b>Chocolat</b> chaud</short_content></i></news>";
    // The declaration says only UTF-16, without a byte order, so the mark at the start tells the
    // reader that the low byte comes first.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    struct Case {
        QByteArray feed;
        QString title;
        QString shortText;
    };
    // Each shows a title that the one before did not.
    const Case cases[] = {
        {demo::HostileFeeds::nestedMarkup(16'000, 10), "Message 0", "Deep"},
        {utf16(accented.arg("UTF-16", "Café crème")), "Café crème", "Chocolat chaud"},
        {accented.arg("ISO-8859-1", "Crème brûlée").toLatin1(), "Crème brûlée", "Chocolat chaud"},
        {demo::HostileFeeds::nestedMarkup(6'000, 1, true), "Message 0", "Deep"},
    };
    startInPark();
    setNetwork(true);
    for (const auto &[feed, title, shortText] : cases) {
        server.route("/newsfeed/getXML/.*", demo::Reply{feed, "application/xml"});
        openTab(MainTabs::TABBARINDEX_HOME);
        openTab(MainTabs::TABBARINDEX_NEWS);
        const ScreenItem card = waitFor(title);
        // The wait finds the item of the title; the short text is looked up from its parent, so
        // that it belongs to the same card.
        const auto *text = card.item->parentItem()->findChild<QQuickItem *>("short_content");
        ASSERT_NE(text, nullptr) << describe(title);
        // Each closed element has one closing tag, so the number of "</" cannot be smaller than
        // the depth of nesting. Keeping it within the limit keeps the depth within it as well.
        EXPECT_LE(text->property("text").toString().count("</"), InputLimits::MaxHtmlNesting)
            << describe(title);
        EXPECT_TRUE(shownTexts().join("|").contains(shortText)) << describe(title);
    }
}

TEST_P(NewsViewTest, CardsLeaveOutScriptsStylesAndFramesWithWhatTheyHold)
{
    // Escaped as character data, and as elements of the feed.
    const QByteArray hidden =
        R"(<script>alert("S")</script><style>body{color:red}</style><iframe>IFR</iframe>)";
    // The attribute value contains a ">". Taking it for the end of the tag would leave 0"> in the
    // visible text, which is why that piece is among the leaks looked for below. The second card
    // carries the same content as real elements, with the sign escaped as XML.
    serveFeed("<i><id>1</id><title>Escaped</title><short_content><![CDATA[" + hidden
              + R"(<b title="1 > 0">Pool</b> party]]></short_content></i>)"
              + "<i><id>2</id><title>Markup</title><short_content>" + hidden
              + R"(<b title="1 &gt; 0">Pool</b> party</short_content></i>)");
    openNews();
    for (const char *card : {"newsCard0", "newsCard1"}) {
        const auto *text = waitFor(card).item->findChild<QQuickItem *>("short_content");
        ASSERT_NE(text, nullptr) << card;
        // Compares the plain text as Qt's rich text reads it, so tags that are kept do not matter,
        // but any leftover of the hidden elements does.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(text->property("text").toString()).toPlainText(),
                  "Pool party")
            << card;
    }
    const QString shown = shownTexts().join('|');
    for (const char *leak : {"alert", "color", "IFR", "0\">"})
        EXPECT_FALSE(shown.contains(leak)) << leak;
}

TEST_P(NewsViewTest, EachMessageOpensAtItsTop)
{
    // About 9,600 characters, enough to make each message longer than the screen. Each item opens
    // itself, as its open_message is its own id.
    const QByteArray text = QByteArray("A long day at the lake. ").repeated(400);
    serveFeed("<i><id>1</id><action>open</action><open_message>1</open_message><title>First</title><content>"
              + text + "</content></i><i><id>2</id><action>open</action><open_message>2</open_message>"
              + "<title>Second</title><content>" + text + "</content></i>");
    openNews();
    for (const char *card : {"newsCard0", "newsCard1"}) {
        if (onPhone())
            waitFor(card);
        tap(card);
        const ScreenItem message = waitFor("newsContentScrollContainer");
        // The second round is the telling one: the first message was left scrolled down, and its
        // position must not carry over to the next.
        EXPECT_EQ(message.item->property("contentY").toReal(), 0) << card;
        const QRectF area = message.visibleBounds;
        for (int drags = 0; drags < 3; ++drags)
            driver().drag({area.center().x(), area.bottom() - 20}, {area.center().x(), area.top() + 20});
        // Proves that the drags did scroll. Otherwise the next message would start at 0 for no
        // reason of its own.
        ASSERT_GT(message.item->property("contentY").toReal(), 0);
        if (onPhone())
            pressBack();
    }
}

TEST_P(NewsViewTest, AHugeOrUnclosedMessageOpensAtOnce)
{
    // A million characters, used for both the title and the content. The short text adds 40,000
    // openings of a link, 12 characters each, none of them ever closed, so searching for the end
    // of each one through the rest of the text would take very long.
    const QByteArray text = QByteArray("word ").repeated(200'000);
    serveFeed("<i><action>open</action><open_message>0</open_message><title>" + text
              + "</title><short_content><![CDATA[" + QByteArray("<a href='x' ").repeated(40'000)
              + "]]></short_content><content>" + text + "</content></i>");
    QElapsedTimer timer;
    // Started before the app, so the limit of ten seconds covers the start, the fetch, the reading
    // of the feed and the opening of the message.
    timer.start();
    openNews();
    tap("newsCard0");
    waitFor("newsContent");
    EXPECT_LT(timer.elapsed(), 10'000) << "it took minutes";
}

} // namespace
