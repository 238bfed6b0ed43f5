#include "managers/gps/GPSManager.h"

#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/push/PushMessagingManager.h"
#include "platform/Http.h"
#include "support/AppTest.h"
#include "support/HeldReply.h"

#include <QtEndian>

#include <numbers>

namespace {

using Phase = GPSManager::Phase;

QByteArray storedNumber(int option)
{
    const auto bytes = qToBigEndian<qint32>(option);
    return {reinterpret_cast<const char *>(&bytes), sizeof bytes};
}

/// Metres due north of the equator, as the park rule measures them.
QGeoCoordinate northOfZero(double metres)
{
    return {metres / 6'371'000 * 180 / std::numbers::pi, 0};
}

TEST(ParkLocatorTest, TakesTheNearestParkWithinItsRadiusAndTheTolerance)
{
    struct Case {
        double radius;
        double distance;
        bool found;
    };
    for (const auto &[radius, distance, found] :
         {Case{925, 1000, false}, Case{926, 1000, true}, Case{0, 74, true}, Case{5000, 9999, false}}) {
        const QList<LocatedPark> parks{{.id = 1, .radius = radius}};
        EXPECT_EQ(ParkLocator::distanceInMeters({0, 0}, northOfZero(distance)), distance);
        EXPECT_EQ(ParkLocator::parkAt(parks, northOfZero(distance)) != nullptr, found)
            << radius << " " << distance;
    }

    const QList<LocatedPark> twins{{.id = 1, .radius = 500}, {.id = 2, .radius = 500}};
    EXPECT_EQ(ParkLocator::parkAt(twins, northOfZero(100))->id, 1) << "the first of two at the same distance";
}

class GPSManagerTest : public AppTest {
protected:
    static GPSManager &gps() { return GPSManager::getInstance(); }

    /// The device reports `position` from the start.
    void startMachine(std::optional<int> storedOption = std::nullopt,
                      std::optional<PositionReport> position = std::nullopt)
    {
        if (storedOption)
            store(".QMMessagingSettings", storedNumber(*storedOption));
        // The park home starts the machine.
        startInPark(1, "en_US", [&] {
            if (position)
                device().setPosition(*position);
        });
        setNetwork(true);
    }

    void waitForPhase(Phase phase)
    {
        waitUntil([phase] { return gps().phase() == phase; });
    }

    /// At the park's centre: Heidemeer.
    /// At the centre of Heidemeer.
    static PositionReport atThePark(double accuracy = 10)
    {
        return {.coordinate = QGeoCoordinate(52.283, 5.668), .accuracy = accuracy};
    }

    void passFixes(int count)
    {
        for (int fix = 0; fix < count; ++fix)
            clock.advance(GPSManager::updateInterval);
    }

    QString panelText() { return gps().panel().parkText(); }
};

TEST_F(GPSManagerTest, FirstStartRegistersTheOpenParkAndStoresTheOption)
{
    startMachine();
    waitForPhase(Phase::PHASE_STATE_DETERMINED);

    const QList<demo::Request> requests = server.requests("/pushmessaging/registerToken");
    ASSERT_EQ(requests.size(), 1);
    const QMap<QString, QString> &fields = requests.first().fields;
    EXPECT_EQ(fields["parkId"], "1");
    EXPECT_EQ(fields["language"], "UK");
    EXPECT_EQ(fields["device"], "android");
    EXPECT_FALSE(fields["token"].isEmpty());
    EXPECT_FALSE(log.contains(fields["token"])) << "the token stays out of the log";

    EXPECT_EQ(stored(".QMMessagingSettings"), storedNumber(MESSAGING_STATUS_ALWAYS));
    EXPECT_EQ(gps().storedOption(), MESSAGING_STATUS_ALWAYS);
    EXPECT_EQ(gps().panel().checkedOption(), MESSAGING_STATUS_ALWAYS);
    EXPECT_EQ(panelText(), "You receive messages from: Heidemeer");
    EXPECT_TRUE(gps().panel().optionsEnabled());
}

TEST_F(GPSManagerTest, NeverNeedsNoTokenToUnregister)
{
    startMachine(MESSAGING_STATUS_NEVER);
    waitForPhase(Phase::PHASE_STATE_DETERMINED);
    EXPECT_TRUE(server.requests("/pushmessaging/").isEmpty());
    EXPECT_EQ(gps().getPark(), GPSManager::PARK_NOT_THERE);
    EXPECT_EQ(panelText(), "You receive no messages.");
    EXPECT_EQ(stored(".QMMessagingSettings"), storedNumber(MESSAGING_STATUS_NEVER));
}

TEST_F(GPSManagerTest, TheTestParkIsRegisteredAsParkSixteen)
{
    startMachine(MESSAGING_STATUS_TEST);
    waitForPhase(Phase::PHASE_STATE_DETERMINED);
    EXPECT_EQ(server.requests("registerToken").last().fields["parkId"], "16");
    EXPECT_EQ(panelText(), "Listening for Test Park (16)");
}

TEST_F(GPSManagerTest, AtTheParkTheThirdFixDecidesAndAQuarterLaterItLooksAgain)
{
    startMachine(MESSAGING_STATUS_ONPARK, atThePark());
    EXPECT_EQ(panelText(), "Finding your location…");
    EXPECT_FALSE(gps().panel().optionsEnabled());
    passFixes(2);
    EXPECT_EQ(gps().state(), GPSManager::State::STATE_HANDLING_GPS);
    gps().start();
    passFixes(1);
    waitForPhase(Phase::PHASE_STATE_DETERMINED);
    EXPECT_EQ(server.requests("registerToken").last().fields["parkId"], "1");
    EXPECT_EQ(panelText(), "You receive messages from: Heidemeer");

    device().setPosition({.coordinate = QGeoCoordinate(48.0, 2.0), .accuracy = 10});
    clock.advance(GPSManager::timeOutInMiliseconds);
    passFixes(3);
    waitUntil([this] { return server.requests("registerToken").size() == 2; });
    waitForPhase(Phase::PHASE_STATE_DETERMINED);
    EXPECT_EQ(server.requests("registerToken").last().fields["parkId"], "0");
    EXPECT_EQ(panelText(), "You are not at one of our parks, so you receive no messages for now.");
}

TEST_F(GPSManagerTest, AnInaccurateOrMissingPositionEndsInAnError)
{
    startMachine(MESSAGING_STATUS_ONPARK, atThePark(101));
    passFixes(3);
    EXPECT_EQ(gps().phase(), Phase::PHASE_STATE_ERROR);
    EXPECT_EQ(gps().getPark(), GPSManager::PARK_NOT_ACCURATE);
    EXPECT_EQ(panelText(), "Your location could not be found accurately enough.");
    EXPECT_TRUE(gps().panel().optionsEnabled());
    clock.advance(GPSManager::timeOutInMiliseconds);
    EXPECT_TRUE(server.requests("registerToken").isEmpty()) << "no re-check after an inaccurate decision";

    device().setPosition(atThePark(100));
    gps().requestSettingChange(MESSAGING_STATUS_ONPARK);
    passFixes(3);
    waitForPhase(Phase::PHASE_STATE_DETERMINED);

    device().setPosition({});
    clock.advance(GPSManager::timeOutInMiliseconds);
    clock.advance(GPSManager::fetchGPSTimeOutInMiliseconds);
    EXPECT_EQ(panelText(), "Your location could not be found accurately enough. (Timeout)");
}

TEST_F(GPSManagerTest, AFixOffTheGlobeOrWithAnImpossibleAccuracyCountsAsNoFix)
{
    // Set field by field: the constructor would make any of these the empty coordinate.
    const auto fix = [](double latitude, double longitude, double accuracy) {
        QGeoCoordinate coordinate;
        coordinate.setLatitude(latitude);
        coordinate.setLongitude(longitude);
        return PositionReport{.coordinate = coordinate, .accuracy = accuracy};
    };
    const PositionReport cases[] = {
        fix(qQNaN(), qQNaN(), 10),   fix(90.5, 5.668, 10),   fix(52.283, -180.5, 10),
        fix(52.283, 5.668, qQNaN()), fix(52.283, 5.668, -1),
    };
    startMachine(MESSAGING_STATUS_ONPARK);
    for (const PositionReport &report : cases) {
        device().setPosition(report);
        passFixes(3);
        EXPECT_EQ(gps().state(), GPSManager::State::STATE_PENDING)
            << report.coordinate->toString().toStdString() << " " << report.accuracy;
        EXPECT_EQ(panelText(), "Finding your location…");
    }
    clock.advance(GPSManager::fetchGPSTimeOutInMiliseconds);
    EXPECT_EQ(panelText(), "Your location could not be found accurately enough. (Timeout)");
    EXPECT_TRUE(server.requests("registerToken").isEmpty());
}

TEST_F(GPSManagerTest, DeniedLocationIsTriedOnceThenReported)
{
    startMachine(MESSAGING_STATUS_ONPARK, PositionReport{.denied = true});
    passFixes(1);
    EXPECT_EQ(gps().state(), GPSManager::State::STATE_GPS_NOT_AVAILABLE);
    EXPECT_EQ(panelText(), "Allow location services for this app in your device's settings.");
    EXPECT_FALSE(PopupManager::hasOpenPopups());

    PushMessagingManager::getInstance().setShowAlertOnConnectionError(true);
    gps().requestSettingChange(MESSAGING_STATUS_ONPARK);
    EXPECT_TRUE(sees("Attention!"));
}

TEST_F(GPSManagerTest, APositionServiceThatCannotStartEndsTheSearchAsLocationNotAvailable)
{
    startMachine(MESSAGING_STATUS_ONPARK, PositionReport{.unavailable = true});
    EXPECT_EQ(gps().state(), GPSManager::State::STATE_GPS_NOT_AVAILABLE);
    EXPECT_EQ(panelText(), "Allow location services for this app in your device's settings.");
    EXPECT_TRUE(server.requests("registerToken").isEmpty());

    PushMessagingManager::getInstance().setShowAlertOnConnectionError(true);
    gps().requestSettingChange(MESSAGING_STATUS_ONPARK);
    EXPECT_TRUE(sees("This device cannot tell its location."));
    EXPECT_EQ(gps().state(), GPSManager::State::STATE_GPS_NOT_AVAILABLE);

    // Once the service works again, the next change finds the park.
    device().setPosition(atThePark());
    gps().requestSettingChange(MESSAGING_STATUS_ONPARK);
    passFixes(3);
    waitForPhase(Phase::PHASE_STATE_DETERMINED);
    EXPECT_EQ(gps().getPark(), 1);
}

TEST_F(GPSManagerTest, AFailureIsShownAfterTheGuestsChangeAndTheRegistrationWaitsForTheNetwork)
{
    startMachine(MESSAGING_STATUS_ALWAYS);
    waitForPhase(Phase::PHASE_STATE_DETERMINED);
    setNetwork(false);
    PushMessagingManager::getInstance().setShowAlertOnConnectionError(true);
    gps().requestSettingChange(MESSAGING_STATUS_TEST);
    EXPECT_TRUE(sees("The server cannot be reached. Check your internet connection and try again."));
    EXPECT_EQ(panelText(), "The setting could not be saved. Please try again later.");
    EXPECT_EQ(stored(".QMMessagingSettings"), storedNumber(MESSAGING_STATUS_ALWAYS));

    setNetwork(true);
    waitUntil([this] { return server.requests("registerToken").size() == 2; });
    EXPECT_EQ(server.requests("registerToken").last().fields["parkId"], "16");
}

TEST_F(GPSManagerTest, ARegistrationThatIsNeverAnsweredFailsAndTheGuestMayChooseAgain)
{
    startMachine(MESSAGING_STATUS_ALWAYS);
    waitForPhase(Phase::PHASE_STATE_DETERMINED);
    const HeldReply never(demo::Reply{"registered"});
    server.route("/pushmessaging/registerToken", never.handler());
    gps().requestSettingChange(MESSAGING_STATUS_TEST);
    waitUntil([this] { return server.requests("registerToken").size() == 2; });
    EXPECT_FALSE(gps().panel().optionsEnabled());

    clock.advance(Http::SilenceLimit);
    waitUntil([] { return gps().panel().optionsEnabled(); });
    EXPECT_EQ(panelText(), "The setting could not be saved. Please try again later.");
    EXPECT_EQ(stored(".QMMessagingSettings"), storedNumber(MESSAGING_STATUS_ALWAYS));
}

TEST_F(GPSManagerTest, OutcomesForAClosedParkLeaveTheMachineAsTheClosingLeftIt)
{
    server.route("/pushmessaging/registerToken", demo::Reply{.fault = demo::Reply::Fault::Stall});
    startMachine();
    waitUntil([this] { return !server.requests("registerToken").isEmpty(); });
    ParkManager::getInstance().closeActivePark();
    clock.advance(Http::SilenceLimit * 2);
    driver().settle();
    EXPECT_EQ(gps().phase(), Phase::PHASE_STATE_INIT);

    server.dropLastRoute();
    startInPark(1);
    setNetwork(false);
    gps().start();
    ParkManager::getInstance().closeActivePark();
    server.forgetRequests();
    setNetwork(true);
    driver().settle();
    EXPECT_TRUE(server.requests("registerToken").isEmpty()) << "the closed park's retry is dropped";
    EXPECT_EQ(gps().phase(), Phase::PHASE_STATE_INIT);
}

} // namespace
