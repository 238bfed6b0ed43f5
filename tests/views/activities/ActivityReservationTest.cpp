/*
 * Reserves an activity through the popup that holds an info page and a form, and checks what
 * reaches the server. The fixtures put a park database and the guest's stored details in place,
 * start the app in a park, then open the popup either directly or through the activities screen.
 * Later tests choose by park and start time whether a form is offered at all, and keep a form open
 * in one section while a table is reserved in another.
 */
#include "components/buttons/CustomCalloutButton.h"
#include "core/ApplicationInterfaceConstants.h"
#include "core/MainTabs.h"
#include "core/QM.h"
#include "managers/activities/ActivityData.h"
#include "managers/food/reservation/ReservationManager.h"
#include "managers/food/reservation/ReservationTimes.h"
#include "managers/park/ParkData.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Layouts.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "views/activities/activityreservation/ActivityReservationDetailsPopupContent.h"
#include "views/food/ReservationFormSteps.h"

namespace {

class ActivityReservationTest : public ReservationFormSteps {
protected:
    // The database and the stored details come before startInPark, so the app finds both when it
    // starts. The activity begins one hour from the test clock and ends two hours from it, and is
    // therefore still ahead.
    void SetUp() override
    {
        serveDatabase("CREATE TABLE parks AS SELECT 2 AS id, '+31 55 123' AS reception_phonenumber;\n");
        // Cottage numbers are kept per park: key 2 matches the park started below, so the form
        // fills in 77.
        store(ReservationManager::RESERVATION_STORAGE_DATA_FILE,
              R"({"customerName": "Ann", "customerPhone": "0612", "customerEmail": "ann@example.com",
                  "activityNote": "Two ponies, please", "customerCottageNumbers": {"2": "77"}})");
        startInPark(2);
        activity.title = "Pony ride";
        activity.startTime = clock.now().addSecs(3600);
        activity.endTime = clock.now().addSecs(7200);
        activity.description = "Meet us at the stables.";
    }

    // Needs a live container whose content property holds the popup content, because the pointer
    // is followed without a check.
    ActivityReservationDetailsPopupContent &info(QQuickItem *container)
    {
        return *container->property("content").value<ActivityReservationDetailsPopupContent *>();
    }

    /// As the activities screen opens it.
    QPointer<QQuickItem> open()
    {
        // A QPointer turns null when the item is destroyed, which the tests use as the sign that
        // the popup has really gone.
        QPointer container = createLayoutItem("ActivityReservationTabsContainer", nullptr,
                                              {{"activityData", QVariant::fromValue(activity)}});
        using Sizes = ApplicationInterfaceConstants;
        PopupManager::createPopupWithPhoneSupport(
            {.width = Sizes::PopupWidthActivitiesView(), .height = Sizes::PopupHeightActivitiesView()},
            {container, &QM::getMain().navigator()});
        info(container).loadContent();
        waitFor("Info");
        return container;
    }

    ActivityData activity;
};

RUN_ON_PHONE_AND_TABLET(ActivityReservationTest);

TEST_P(ActivityReservationTest, TheInfoTabShowsThePageUntilTheFormIsChosen)
{
    QPointer container = open();
    EXPECT_TRUE(info(container).pageShown());
    waitFor("activityReservationPage");
    EXPECT_TRUE(sees("Call reception: +31 55 123"));
    if (onPhone()) {
        EXPECT_FALSE(CustomCalloutButton::callOutButtonsEnabled()) << "the page lies above the menus";
    }
    // Kept to compare identity later: an equal pointer after the round trip through the form tab
    // means the page was hidden, not rebuilt.
    const QPointer page = waitFor("activityReservationPage").item;

    tap(localized("FOOD_RESERVATION_FORM_TAB_HEADER2"));
    EXPECT_FALSE(sees("activityReservationPage"));
    tap("Info");
    EXPECT_EQ(waitFor("activityReservationPage").item, page) << "shown again, not loaded again";

    if (onPhone())
        pressBack();
    else
        tap("closeButton");
    // The popup's destruction is awaited before the menus are checked, since closing need not be
    // finished when the tap returns.
    waitUntil([&container] { return container.isNull(); });
    EXPECT_TRUE(CustomCalloutButton::callOutButtonsEnabled());
}

TEST_P(ActivityReservationTest, AReservationCarriesTheActivityAndItsTimes)
{
    QPointer container = open();
    tap(localized("FOOD_RESERVATION_FORM_TAB_HEADER2"));
    EXPECT_TRUE(sees("Pony ride"));
    EXPECT_EQ(textOf("reservationNote"), "Two ponies, please") << "the note of last time";
    EXPECT_EQ(textOf("customerCottageNumber"), "77");

    // This answer makes the first attempt fail, so the form has to stay open with its note intact
    // for a second one.
    server.route("/reservation/activityReservationRequest",
                 demo::Reply{.body = R"(<r><request status="error" statusCode="0"/></r>)", .status = 400});
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_FAILED_GENERAL");
    EXPECT_FALSE(field("reservationNote")->isVisible()) << "the note gives way to the alert";
    tap("okButton");
    EXPECT_TRUE(field("reservationNote")->isVisible());
    // Without the failing route the next request gets the server's earlier answer again, and the
    // second attempt can succeed.
    server.dropLastRoute();

    // The typed text lands after the note already there, giving the full note expected below; the
    // emoji shows that characters outside the basic plane survive the trip.
    typeInto("reservationNote", " +1 🐴");
    reach("sendButton");
    waitUntil([&container] { return container.isNull(); });

    const QList<demo::Request> sent = server.requests("/reservation/activityReservationRequest");
    // Asserted rather than expected because index 1 is read next: entry 0 is the failed attempt,
    // entry 1 the one that closed the popup.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].fields["activityName"], "Pony ride");
    EXPECT_EQ(sent[1].fields["reservationDateFrom"], ReservationTimes::activityDateText(activity.startTime));
    EXPECT_EQ(sent[1].fields["reservationDateTo"], ReservationTimes::activityDateText(activity.endTime));
    EXPECT_EQ(sent[1].fields["reservationNote"], "Two ponies, please +1 🐴");
    EXPECT_EQ(sent[1].fields["parkId"], "2");
    EXPECT_FALSE(PopupManager::hasOpenPopups() && sees("reservationForm"));
}

using EmailReservationTest = AppTestOnDevices;
RUN_ON_PHONE_AND_TABLET(EmailReservationTest);

TEST_P(EmailReservationTest, OnlyTheParksOfTheBuildOfferTheFormForAnActivityStillAhead)
{
    // The morning's canoeing has begun by the time the guest looks (the clock says 14:10).
    const QDateTime start(clock.now().date(), {16, 0});
    const QDateTime begun(clock.now().date(), {14, 0});
    // Each arg call replaces the lowest marker left, wherever it occurs, so the single end time
    // fills both rows: archery runs from 16:00 to 17:00, canoeing from 14:00 to 17:00.
    serveDatabase(QString("CREATE TABLE parks (id INTEGER, reception_phonenumber TEXT);\n"
                          "INSERT INTO parks VALUES (1, '+31 20 555 0100'), (2, '+31 20 555 0200');\n"
                          "CREATE TABLE activities (id INTEGER PRIMARY KEY, activity_id INTEGER, type TEXT, "
                          "title TEXT, start_time INTEGER, end_time INTEGER);\n"
                          "INSERT INTO activities VALUES (1, 1, 'Sport', 'Archery', %1, %2), "
                          "(2, 2, 'Sport', 'Canoeing', %3, %2);\n")
                      .arg(start.toSecsSinceEpoch())
                      .arg(start.addSecs(3600).toSecsSinceEpoch())
                      .arg(begun.toSecsSinceEpoch()));
    // Each refusal has one cause: archery is still ahead but park 1 takes no reservations by
    // e-mail, and canoeing in park 2 has already begun. The reservable case must stay last,
    // because the checks after the loop go on from its open page.
    for (const auto &[park, activity, reservable] :
         std::initializer_list<std::tuple<int, const char *, bool>>{
             {1, "activity1", false}, {2, "activity2", false}, {2, "activity1", true}}) {
        startInPark(park);
        tap("tab4");
        tap(activity);
        waitFor(reservable ? "activityReservationPage" : "activityPage");
        EXPECT_EQ(sees("activityReservationTabsContainer"), reservable) << park << ' ' << activity;
        EXPECT_EQ(ParkData(park, {}).hasEmailReservation(), park == 2);
    }
    EXPECT_TRUE(sees("Call reception: +31 20 555 0200"));
    if (onPhone()) {
        // On a phone the page belongs to its section: leaving must take it off the stage and free
        // the menus, and coming back must show it again.
        tap("tab3");
        EXPECT_FALSE(itemNamed<QQuickItem>("activityReservationPage"))
            << "another section shows no page of this one";
        EXPECT_TRUE(CustomCalloutButton::callOutButtonsEnabled());
        tap("tab4");
        waitFor("activityReservationPage");
    }
    tap(localized("FOOD_RESERVATION_FORM_TAB_HEADER2"));
    EXPECT_TRUE(sees("Archery"));
}

} // namespace

namespace {

using TwoReservationsTest = ReservationFormSteps;
// Only a phone keeps a form open in one section while the guest goes to another.
INSTANTIATE_TEST_SUITE_P(, TwoReservationsTest, testing::Values("android-phone"));

TEST_P(TwoReservationsTest, ATableReservedInOneSectionLeavesTheActivityFormOfAnotherAlone)
{
    store(ReservationManager::RESERVATION_STORAGE_DATA_FILE,
          R"({"customerName": "Ann", "customerPhone": "0612", "customerEmail": "ann@example.com",
              "customerCottageNumbers": {"2": "77"}})");
    startInPark(2);
    tap("tab4");
    tap("activity6");
    // Held across the visit to the other section, so that the end of the test can tell this very
    // form from a new one that looks the same.
    const QPointer activityForm = waitFor("activityReservationTabsContainer").item;

    tap("tab2");
    tap("restaurants");
    tap("restaurantButton3");
    tap("extraButton");
    // The head counts are the fields this test types itself; the guest's name, phone, e-mail and
    // cottage number come from the stored details.
    for (const char *count :
         {"reservationNumAdults", "reservationNumChildren_0_2", "reservationNumChildren_3_12"})
        typeInto(count, "1");
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");
    tap("okButton");
    EXPECT_FALSE(PopupManager::hasOpenPopups()) << "one alert, of the form that sent";
    tap("tab4");
    // The pointer is checked as well as the screen: a form that had been closed and opened afresh
    // would still be seen, but would leave this null.
    EXPECT_TRUE(activityForm);
    EXPECT_TRUE(sees("activityReservationTabsContainer"));
}

} // namespace
