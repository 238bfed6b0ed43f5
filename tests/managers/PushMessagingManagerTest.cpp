/*
 * Delivers push payloads to the running app and checks which tab is selected and which item number
 * is remembered. A payload is text with fields parted by underscores: the first names a tab, the
 * third an item. The tests go through arrives(), which puts the app in the background first where
 * asked and in the foreground afterwards. Tab and item carry over from one delivery to the next,
 * so the order of the deliveries matters.
 */
#include "managers/push/PushMessagingManager.h"

#include "core/QM.h"
#include "managers/gps/GPSManager.h"
#include "platform/InputLimits.h"
#include "support/AppTest.h"
#include "views/QMMainTabBarView.h"

namespace {

class PushMessagingManagerTest : public AppTestOnDevices {
protected:
    void SetUp() override
    {
        startInPark();
        setNetwork(true);
        GPSManager::getInstance().start();
        // Waits for the position to be settled, so that this phase is over before the first
        // payload arrives.
        waitUntil(
            [] { return GPSManager::getInstance().phase() == GPSManager::Phase::PHASE_STATE_DETERMINED; });
    }

    // Requires the main tab bar view to be the active one, as the result of the cast is used
    // directly.
    static int selectedTab()
    {
        return qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView())
            ->mainNavigator()
            .selectedIndex();
    }

    void arrives(const QString &payload, bool inBackground)
    {
        if (inBackground)
            device().setForeground(false);
        ASSERT_TRUE(device().push().deliver(payload));
        device().setForeground(true);
        driver().settle();
    }
};

RUN_ON_PHONE_AND_TABLET(PushMessagingManagerTest);

TEST_P(PushMessagingManagerTest, ANotificationNamesAMessageAndInTheBackgroundItsTab)
{
    struct Case {
        QString payload;
        bool inBackground;
        int tab;
        double storedItem;
    };
    // Each row builds on the one before. The third has a negative first field, so item 87 is
    // ignored and 86 stays; "3" has no item but still switches the tab; 99 is no tab, yet its item
    // 5 is stored. An empty third field counts as 0, and one that is not a number as NaN.
    const Case cases[] = {
        {"7_0_85", true, MainTabs::TABBARINDEX_NEWS, 85},
        {"1_0_86", false, MainTabs::TABBARINDEX_NEWS, 86},
        {"-1_0_87", true, MainTabs::TABBARINDEX_NEWS, 86},
        {"3", true, MainTabs::TABBARINDEX_TIME, 86},
        {"99_0_5", true, MainTabs::TABBARINDEX_TIME, 5},
        {"-1.0_0_9", true, MainTabs::TABBARINDEX_TIME, 5},
        {"12_0_", true, MainTabs::TABBARINDEX_TIME, 0},
        {"x_y_z", true, MainTabs::TABBARINDEX_HOME, qQNaN()},
    };

    for (const auto &[payload, inBackground, tab, storedItem] : cases) {
        arrives(payload, inBackground);
        EXPECT_EQ(selectedTab(), tab) << describe(payload);
        const double stored = PushMessagingManager::getInstance().storedItemIndex();
        // NaN never equals itself, so the last row needs the second half of the condition.
        EXPECT_TRUE(stored == storedItem || (std::isnan(stored) && std::isnan(storedItem)))
            << describe(payload);
    }
}

TEST_P(PushMessagingManagerTest, ADroppedNotificationStillLeavesTheAppInTheForeground)
{
    // Field 3 names message 9; a fourth field, which nobody reads, pads the payload to its length.
    const auto padded = [](qsizetype length) {
        const QString fields = "3_0_9_";
        // For a length of 4097 this adds 4091 letters to the six characters of the fields.
        return fields + QString(length - fields.size(), 'x');
    };
    const qsizetype limit = InputLimits::MaxPushPayloadLength;
    for (const QString &dropped : {QString(), QString("<null>"), padded(limit + 1)}) {
        arrives(dropped, true);
        EXPECT_EQ(PushMessagingManager::getInstance().storedItemIndex(), -1) << dropped.size();
        arrives("1", false);
        EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_HOME) << "after " << dropped.size() << " characters";
    }
    EXPECT_TRUE(log.contains("a payload of 4097 characters is longer than 4096; it is ignored."));

    arrives(padded(limit), true);
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_TIME);
    EXPECT_EQ(PushMessagingManager::getInstance().storedItemIndex(), 9);
    // Three rounds of two deliveries and the last one make seven, so the dropped payloads sound
    // too.
    EXPECT_EQ(device().playedSounds().size(), onPhone() ? 7 : 0) << "Android plays its sound for each";
}

} // namespace
