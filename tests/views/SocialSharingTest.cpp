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
