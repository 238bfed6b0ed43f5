/*
 * Shares a news message from its opened card on a phone and a tablet, reading the system question
 * that precedes each post. A test opens the first card, then taps a share button and answers by
 * accepting or cancelling. The login question comes before the first share only, so the order of
 * shares within a test decides which question appears.
 */
#include "managers/SocialMediaManager.h"
#include "support/AppTest.h"
#include "views/QMMainTabBarView.h"

namespace {

class SocialSharingTest : public AppTestOnDevices {
protected:
    void openMessage()
    {
        startInPark();
        setNetwork(true);
        openTab(MainTabs::TABBARINDEX_NEWS);
        tap("newsCard0");
        waitFor("ShareButton");
    }

    // The comma operator runs the wait first, so the texts are read only once a question is up;
    // joining them with line breaks lets an expectation span lines.
    QString question() { return waitFor("systemQuestion"), shownTexts().join('\n'); }
};

RUN_ON_PHONE_AND_TABLET(SocialSharingTest);

TEST_P(SocialSharingTest, TheFirstShareLogsInThenPostsTheMessageWithItsPark)
{
    openMessage();
    tap("ShareButton");
    EXPECT_TRUE(question().contains("The app asks for: " + QString(SocialMediaManager::Permissions)));
    tap("systemAcceptButton");

    EXPECT_TRUE(
        question().contains("Post to your wall?\n\nPool party tonight at 7 pm\nQuillmere Heidemeer\n"));
    EXPECT_TRUE(device().openedAddresses().contains("https://social.example/Quillmere"));
    tap("systemAcceptButton");

    tap("ShareButton");
    EXPECT_TRUE(question().startsWith("Post to your wall?")) << "logged in, the dialog opens at once";
    tap("systemCancelButton");

    tap("TweetButton");
    EXPECT_TRUE(question().contains("Pool party tonight at 7 pm @Quillmere "));
}

TEST_P(SocialSharingTest, ThePostSaysWhatTheCardShowsWithoutTheMarkupBehindIt)
{
    // The route is set before openMessage starts the app, so the feed already answers with this
    // item when the card is opened.
    server.route("/newsfeed/getXML/.*", demo::Reply{R"(<news><item>
        <id>4</id><type>park</type><action>open</action><open_message>4</open_message><title>Sauna</title>
        <short_content><![CDATA[<script>steal()</script><style>p { color: red }</style><p>Opens at <b>ten</b>
            &amp; <span>closes</span><br>at <a href="https://example.com/late">midnight</a>.</p><img src="x.png">
            <object data="x.swf">no plug-in</object>]]></short_content>
        <content>The sauna opens at ten.</content></item></news>)"});
    openMessage();
    tap("ShareButton");
    tap("systemAcceptButton");
    // The entity turns into a plain ampersand, the br into a line break, and the link leaves just
    // its text, midnight.
    EXPECT_TRUE(question().contains(
        "Post to your wall?\n\nSauna\nQuillmere Heidemeer\nOpens at ten & closes\nat midnight.\nhttps://"));
}

TEST_P(SocialSharingTest, ACancelledLoginEndsTheShareAndLaterSharesWaitForALogin)
{
    openMessage();
    tap("ShareButton");
    tap("systemCancelButton");
    EXPECT_FALSE(sees("systemQuestion"));
    tap("ShareButton");
    EXPECT_FALSE(sees("systemQuestion")) << "only the first share of a run asks for a login";
}

} // namespace
