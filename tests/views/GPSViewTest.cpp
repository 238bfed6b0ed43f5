/*
 * Tests the settings panel that decides when a guest receives messages, from the press on a row to
 * the server's answer. A press shuts the rows, the change goes to the push server, and the panel
 * shows the new option once the outcome is known. The tests replace the server's replies or move
 * the clock to hold a change midway, then check the rows, the text and the recorded requests.
 */
#include "managers/gps/GPSManager.h"
#include "managers/push/PushMessagingManager.h"
#include "support/AppTest.h"

#include <QDeadlineTimer>

#include <atomic>
#include <thread>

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

    // The panel is a screen on a phone and a window on a tablet, so it closes in different ways.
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

    // A slow network: the panel keeps what is in force, and its rows shut, until the server answers, so a
    // quick second press cannot overtake the first.
    const auto answer = std::make_shared<std::atomic_bool>(false);
    // The reply waits while the test goes on, so the flag is atomic, and the handler shares its
    // ownership in case it outlives the test body.
    server.route("/pushmessaging/unregisterToken", [answer](const demo::Request &) {
        // Gives up after ten seconds, so a test that fails before setting the flag does not hold
        // the server forever.
        for (const QDeadlineTimer patience(10s); !*answer && !patience.hasExpired();)
            std::this_thread::sleep_for(1ms);
        return demo::Reply{"OK"};
    });
    tap("dontuselocationservices");
    // Falls on shut rows and must have no effect; the count of registrations below confirms it.
    tap("usecurrentlocation");
    EXPECT_FALSE(rowsEnabled());
    EXPECT_TRUE(sees("You receive messages from: Heidemeer"));
    EXPECT_EQ(checkedOption(), MESSAGING_STATUS_ALWAYS);
    *answer = true;
    waitFor("You receive no messages.");
    EXPECT_EQ(checkedOption(), MESSAGING_STATUS_NEVER);
    EXPECT_TRUE(rowsEnabled());
    // The single registration is the one made when the machine started.
    EXPECT_EQ(server.requests("/pushmessaging/registerToken").size(), 1)
        << "the second press asked for nothing";

    // Switched off by hand, so that only the press that follows can have switched it on again.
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

TEST_P(GPSViewTest, AServerThatHangsUpHearsTheChangeOnceAndTheOptionStays)
{
    startInPark();
    setNetwork(true);
    openPanel();
    waitFor("You receive messages from: Heidemeer");

    // The connection breaks without an answer, so the app cannot know the outcome and has to keep
    // the old option.
    server.route("/pushmessaging/unregisterToken", demo::Reply{.fault = demo::Reply::Fault::HangUp});
    tap("dontuselocationservices");
    waitFor("okButton");
    tap("okButton");
    waitUntil([] { return rowsEnabled(); });
    EXPECT_EQ(checkedOption(), MESSAGING_STATUS_ALWAYS);
    // Exactly one request: the app must not try again by itself.
    EXPECT_EQ(server.requests("/pushmessaging/unregisterToken").size(), 1);
}

TEST_P(GPSViewTest, OpeningThePanelLeavesAChangeUnderWayAlone)
{
    startInPark();
    setNetwork(true);
    gps().start();
    // The stored option has to be in place first, so that the press on another row starts a real
    // change.
    waitUntil([] { return gps().storedOption() == MESSAGING_STATUS_ALWAYS; });

    openPanel();
    device().setPosition({.coordinate = QGeoCoordinate(52.283, 5.668), .accuracy = 10});
    tap("usegps");
    // Shut rows show that the change is still under way when the panel closes and opens again.
    EXPECT_FALSE(rowsEnabled());
    closePanel();
    openPanel();
    // Position updates come at intervals of the test's clock, so the change can only finish once
    // that clock moves on.
    for (int fix = 0; fix < 3; ++fix)
        clock.advance(GPSManager::updateInterval);
    waitFor("You receive messages from: Heidemeer");
    EXPECT_EQ(checkedOption(), MESSAGING_STATUS_ONPARK);
    EXPECT_TRUE(rowsEnabled());
}

} // namespace
