#include "managers/gps/GPSManager.h"
#include "managers/push/PushMessagingManager.h"
#include "support/AppTest.h"

namespace {

class GPSViewTest : public AppTestOnDevices {
protected:
    static GPSManager &gps() { return GPSManager::getInstance(); }

    void openPanel()
    {
        tap("settingsMenu");
        tap("SETTINGS_OPTION_MESSAGES");
        waitFor("usegps");
    }

    void closePanel() { onPhone() ? pressBack() : tap("closeButton"); }

    /// What the rows show.
    static int checkedOption() { return gps().panel().checkedOption(); }
    static bool rowsEnabled() { return gps().panel().optionsEnabled(); }
};

RUN_ON_PHONE_AND_TABLET(GPSViewTest);

TEST_P(GPSViewTest, APressChangesTheOptionAndThePanelShowsTheOutcome)
{
    startInPark();
    setNetwork(true);
    openPanel();
    // The park home has started the machine, which registers the open park.
    waitFor("You receive messages from: Heidemeer");

    tap("dontuselocationservices");
    EXPECT_TRUE(sees("You receive no messages."));
    EXPECT_EQ(checkedOption(), MESSAGING_STATUS_NEVER);

    PushMessagingManager::getInstance().setShowAlertOnConnectionError(false);
    tap("dontuselocationservices");
    EXPECT_TRUE(PushMessagingManager::getInstance().showAlertOnConnectionError())
        << "a press on the stored option asks for nothing, but a failure would now be shown";

    tap("usecurrentlocation");
    waitFor("You receive messages from: Heidemeer");
    closePanel();
    openPanel();
    EXPECT_TRUE(sees("You receive messages from: Heidemeer")) << "the panel keeps what it showed";
}

TEST_P(GPSViewTest, OpeningThePanelLeavesAChangeUnderWayAlone)
{
    startInPark();
    setNetwork(true);
    gps().start();
    waitUntil([] { return gps().storedOption() == MESSAGING_STATUS_ALWAYS; });

    openPanel();
    device().setPosition({.coordinate = {52.283, 5.668}, .accuracy = 10});
    tap("usegps");
    EXPECT_FALSE(rowsEnabled());
    closePanel();
    openPanel();
    for (int fix = 0; fix < 3; ++fix)
        clock.advance(GPSManager::updateInterval);
    waitFor("You receive messages from: Heidemeer");
    EXPECT_EQ(checkedOption(), MESSAGING_STATUS_ONPARK);
    EXPECT_TRUE(rowsEnabled());
}

} // namespace
