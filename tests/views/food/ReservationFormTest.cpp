/*
 * Drives the table reservation form as a guest would, on a phone and on a tablet, and compares
 * what the screen shows with what the demo server receives. The main fixture serves its own
 * opening hours and stored guest details before it starts the app, so its expected times follow
 * from a few known rows. From there the tests move the app's clock, cut the network, and swap or
 * hold the server's replies. Hours and replies arrive late, so the steps wait for a screen state,
 * a request or a log line before they check. Text formatting is tested without the app, and a last
 * journey reaches the form through the app's own screens.
 */
#include "views/food/reservation/ReservationForm.h"

#include "core/QM.h"
#include "managers/food/reservation/ReservationManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Layouts.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "support/HeldReply.h"
#include "views/food/ReservationFormSteps.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimeZone>

#include <atomic>
#include <thread>

namespace {

Restaurant trattoria()
{
    Restaurant restaurant;
    restaurant.id = 7;
    restaurant.name = "Trattoria";
    restaurant.phoneNumber = "+31 6 1234";
    return restaurant;
}

/// Open from late evening until after midnight, and for lunch the next day.
Restaurant nightCafe()
{
    Restaurant restaurant;
    restaurant.id = 8;
    restaurant.name = "Nightcafe";
    return restaurant;
}

constexpr auto TablePath = "/reservation/reservationRequest";

// A refusal made here lives in the body alone: the HTTP status keeps its default, unlike the 500
// that AFailureKeepsAllThatWasTyped sends.
demo::Reply replyWithStatus(const char *status, int code)
{
    return {.body =
                QString(R"(<r><request status="%1" statusCode="%2"/></r>)").arg(status).arg(code).toUtf8()};
}

// Reads day and time in the machine's local zone, as the tests do when they build the moments they
// expect.
QString secondsAt(QDate day, QTime time)
{
    return QString::number(QDateTime(day, time).toSecsSinceEpoch());
}

/// Lunch and dinner today, long hours tomorrow, and closed the day after; the dinner row comes first.
QString openingHoursScript(QDate today)
{
    // The restaurant column is a list of names: the dinner row holds "Trattoria, Snackbar" and has
    // to be found for the Trattoria too. The row for the Snackbar alone, 08:00 to 09:00, must not
    // show up in the Trattoria's hours.
    const auto row = [](QDate day, QTime start, QTime end, const char *restaurant) {
        return QString("(%1, %2, '%3'),").arg(secondsAt(day, start), secondsAt(day, end), restaurant);
    };
    // The last table is half an hour before closing, so these rows give 17:00 - 21:30 and 12:00 -
    // 13:30 today, and 10:05 - 22:30 tomorrow. The start at 10:05 is off the quarter hour on
    // purpose for the tests: it shows that steps count from the opening time. The Nightcafe's
    // first row ends on the next date, which the row helper cannot express with its single day.
    QString rows =
        row(today, {17, 0}, {22, 0}, "Trattoria, Snackbar") + row(today, {12, 0}, {14, 0}, "Trattoria")
        + row(today.addDays(1), {10, 5}, {23, 0}, "Trattoria") + row(today, {8, 0}, {9, 0}, "Snackbar")
        + QString("(%1, %2, 'Nightcafe'),")
              .arg(secondsAt(today, {21, 0}), secondsAt(today.addDays(1), {0, 30}))
        + row(today.addDays(1), {12, 0}, {14, 0}, "Nightcafe");
    // Each row ends in a comma, and SQL takes none after the last.
    rows.chop(1);
    return "CREATE TABLE parks AS SELECT 1 AS id, '+31 55 123' AS reception_phonenumber;\n"
           "CREATE TABLE opening_hours (start_time INTEGER, end_time INTEGER, assoc_restaurant_formula "
           "TEXT);\n"
           "INSERT INTO opening_hours VALUES "
           + rows + ";\n";
}

// Tests in this fixture share one guest, one park and the hours of openingHoursScript. A test that
// needs another time sets the clock itself, before it opens the form.
class ReservationFormTest : public ReservationFormSteps {
protected:
    void SetUp() override
    {
        // The rows are laid out around the clock's own date, so "today" in the hours and "today"
        // in the form are the same day whenever the tests run.
        serveDatabase(openingHoursScript(clock.now().date()));
        // Cottage numbers are kept for each park. The app starts in park 1, so the form must show
        // "B 12", and "77" would mean that it took the number of another park.
        store(
            ReservationManager::RESERVATION_STORAGE_DATA_FILE,
            R"({"customerName": "Ann de Wit", "customerPhone": "+31 6 1234", "customerEmail": "ann@example.com",
                  "customerCottageNumbers": {"1": "B 12", "2": "77"}})");
        startInPark(1);
    }

    /// As the food section opens it: a window on tablets, a pushed screen on phones.
    QPointer<QQuickItem> open(const Restaurant &restaurant = trattoria())
    {
        // The QPointer turns null when the item is destroyed. That is how the tests learn that a
        // form has really gone, and not merely moved out of sight.
        QPointer container = createLayoutItem("ReservationTabsContainer", nullptr,
                                              {{"restaurantData", QVariant::fromValue(restaurant)}});
        PopupManager::createPopupWithPhoneSupport({.width = 405, .height = 495},
                                                  {container, &QM::getMain().navigator()});
        // The tabs are drawn some time after the container exists, so a caller may look up fields
        // only from here on.
        waitFor("customerName");
        return container;
    }

    /// With the keys, as a guest with a keyboard does.
    void stepTime(int steps)
    {
        // The tap gives the spinner the keys but also moves it one step later, which the Down key
        // takes back. From 17:00, stepTime(-7) goes to 17:15, back to 17:00, and then seven
        // quarters down to 15:15. At the last time the tap moves nothing, so the Down key would
        // leave the count one step short; the tests start below it.
        reach("reservationTimeLater");
        driver().pressKey(Qt::Key_Down);
        for (int step = 0; step < std::abs(steps); ++step)
            driver().pressKey(steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    }

    QString spinnerText(const QString &name)
    {
        const QQuickItem *spinner = field(name);
        // value() gives an empty text for an index outside the list, so a spinner without times
        // can be asked too, and a wait on it simply goes on.
        return spinner->property("texts").toStringList().value(spinner->property("value").toInt());
    }

    /// How the date spinner names a day.
    static QString dayText(QDate day) { return QLocale("en_US").toString(day, "ddd d MMMM"); }

    // Reads the window's focus item directly, so something must have the focus when it is called.
    QString focused() { return QM::getMain().popupLayer().window()->activeFocusItem()->objectName(); }

    /// The counts, and a time once the day's hours are known: all that a send needs.
    void fillIn()
    {
        for (const char *count :
             {"reservationNumAdults", "reservationNumChildren_0_2", "reservationNumChildren_3_12"})
            typeInto(count, "2");
        // The hours are loaded apart from the form. A send before they are known would have no
        // time to go with. On a closed day the field stays disabled, so this helper suits only
        // days with a table left.
        waitUntil([this] { return field("reservationTime")->isEnabled(); });
    }

    /// Sends, and waits until the server has the request.
    void sendForm()
    {
        // Counted before the tap and compared with "more than", so that it also works when earlier
        // sends are already on the server's list. Waiting for the request matters to tests that
        // change the route next: the request is by then with the handler it was meant for.
        const qsizetype before = server.requests(TablePath).size();
        reach("sendButton");
        waitUntil([this, before] { return server.requests(TablePath).size() > before; });
    }

    /// As the guest leaves a form while it sends: Back on a phone, the window's close button on a tablet.
    void leave(const QPointer<QQuickItem> &container)
    {
        if (onPhone())
            pressBack();
        else
            tap("closeButton");
        // The form must be destroyed before a test lets the reply go or opens the next form;
        // otherwise the reply could still find the old one.
        waitUntil([&container] { return container.isNull(); });
    }

    // Checks that no reply has reached the open form: the button still says so and is disabled,
    // and there is no alert to confirm.
    void expectSending()
    {
        // Gives a reply that was wrongly delivered the time to show itself, as the checks below
        // would pass too easily right after the event.
        driver().settle();
        EXPECT_EQ(field("sendButton")->property("text"), localized("FOOD_RESERVATION_FORM_SENDING"));
        EXPECT_FALSE(field("sendButton")->isEnabled());
        EXPECT_FALSE(sees("okButton")) << describe(shownTexts());
    }
};

// The tests of this fixture run for both kinds of device, and onPhone() picks the step where the
// two differ.
RUN_ON_PHONE_AND_TABLET(ReservationFormTest);

// Goes through a whole booking: a time between the two openings is refused with the hours listed,
// a time past the end stops at the last table, and a double tap books once.
TEST_P(ReservationFormTest, AGuestReservesATableWithinTheHoursAndTheFormCloses)
{
    QPointer container = open();
    EXPECT_EQ(textOf("customerName"), "Ann de Wit");
    EXPECT_EQ(textOf("customerCottageNumber"), "B 12") << "the cottage of this park";
    // The clock says 14:10: the first table still to be had is at dinner.
    waitUntil([this] { return spinnerText("reservationTime") == "17:00"; });

    typeInto("reservationNumAdults", "2");
    typeInto("reservationNumChildren_0_2", "0");
    typeInto("reservationNumChildren_3_12", "1");
    // Characters that a form-encoded body must escape: a bare & would start a new field, and a
    // bare %41 would arrive as "A". The tree takes four bytes in UTF-8.
    typeInto("reservationNote", "a&b=c 100%41 🌲");
    stepTime(-7);
    // The spinner also holds times that fall between ranges. Such a time is turned down only at
    // the send, with an alert that lists the hours.
    EXPECT_EQ(spinnerText("reservationTime"), "15:15");
    reach("sendButton");
    // The line feeds on both sides make sure that the range stands on a line of its own. Dinner
    // closes at 22:00, so its last table is 21:30.
    EXPECT_TRUE(shownTexts().join('|').contains("\n17:00 - 21:30\n")) << describe(shownTexts());
    EXPECT_FALSE(shownTexts().join('|').contains("12:00 - 13:30")) << "lunch is over at 14:10";
    EXPECT_FALSE(field("customerName")->isEnabled()) << "the fields rest while the alert is open";
    tap("okButton");
    EXPECT_TRUE(field("customerName")->isEnabled());

    // 23 quarters are 5 hours and 45 minutes, from 15:15 to 21:00. The 20 steps after that reach
    // far past the end and must stop at 21:30, only two steps on.
    stepTime(23);
    EXPECT_EQ(spinnerText("reservationTime"), "21:00");
    stepTime(20);
    EXPECT_EQ(spinnerText("reservationTime"), "21:30") << "half an hour before closing is the last";
    // Two quick taps: the second finds the button already sending.
    reach("reservationNote");
    // Tab moves on from the note to the button and scrolls it into view without pressing it. The
    // point is then taken once, so that nothing has to be looked up between the two taps.
    driver().pressKey(Qt::Key_Tab);
    const QPointF send = waitFor("sendButton").visibleBounds.center();
    driver().tap(send);
    driver().tap(send);
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");

    const QList<demo::Request> sent = server.requests("/reservation/reservationRequest");
    // One request for two taps. It is an ASSERT because the lines below read sent[0].
    ASSERT_EQ(sent.size(), 1);
    const QDateTime moment(clock.now().date(), {21, 30});
    // Both sides use the same text functions here, so this proves which moment was sent.
    // ReservationTimesTest pins down how such a text looks.
    EXPECT_EQ(sent[0].fields["reservationDate"], ReservationTimes::dateText(moment));
    EXPECT_EQ(sent[0].fields["reservationTime"], ReservationTimes::timeText(moment));
    EXPECT_EQ(sent[0].fields["reservationNote"], "a&b=c 100%41 🌲");
    EXPECT_EQ(sent[0].fields["reservationNumChildren_3_12"], "1");
    EXPECT_EQ(sent[0].fields["customerCottageNumber"], "B 12");
    tap("okButton");
    waitUntil([&container] { return container.isNull(); });
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_TRUE(sees("ParkHomeView"));
}

// Here the container is made by hand, without open(), so that the label can be seen before the
// popup shows the tabs.
TEST_P(ReservationFormTest, TheLoadingLabelStandsUntilTheTabsAreDrawn)
{
    QPointer container = createLayoutItem("ReservationTabsContainer", nullptr,
                                          {{"restaurantData", QVariant::fromValue(trattoria())}});
    const QPointer loading = container->property("loadingText").value<QQuickItem *>();
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->property("text"), localized("LOADING_TEXT"));
    EXPECT_EQ(container->property("numTabs"), 2);
    PopupManager::createPopupWithPhoneSupport({.width = 405, .height = 495},
                                              {container, &QM::getMain().navigator()});
    waitFor("customerName");
    // The label is destroyed, not hidden, and the container's property must then read null and not
    // point to the old item.
    waitUntil([&loading] { return loading.isNull(); });
    EXPECT_EQ(container->property("loadingText").value<QQuickItem *>(), nullptr);
    EXPECT_EQ(textOf("customerName"), "Ann de Wit") << "the tabs took the restaurant and the details";
    tap(localized("FOOD_RESERVATION_FORM_TAB_HEADER1"));
    EXPECT_TRUE(sees("Call +31 6 1234"));
}

// Three sends fail in three ways: an error reply, a dropped connection, and no network at all.
// After each the guest can confirm the alert and try again with the same form.
TEST_P(ReservationFormTest, AFailureKeepsAllThatWasTyped)
{
    open();
    // The field already holds the stored name and the typed text lands behind it, which gives "Ann
    // de Wit B.".
    typeInto("customerName", " B.");
    for (const char *count :
         {"reservationNumAdults", "reservationNumChildren_0_2", "reservationNumChildren_3_12"})
        typeInto(count, "3");
    waitUntil([this] { return spinnerText("reservationTime") == "17:00"; });

    server.route("/reservation/reservationRequest",
                 demo::Reply{.body = R"(<r><request status="error" statusCode="107"/></r>)", .status = 500});
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_FAILED_GENERAL");
    tap("okButton");
    // The server takes the request and drops the connection without an answer. The guest sees the
    // same message as without a network.
    server.route("/reservation/reservationRequest", demo::Reply{.fault = demo::Reply::Fault::HangUp});
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_FAILED_NO_CONNECTION");
    tap("okButton");
    // Two taps have reached the server so far, and the dropped connection has not made the app
    // repeat its request, which could book a table twice.
    EXPECT_EQ(server.requests("/reservation/reservationRequest").size(), 2) << "one booking for each tap";
    setNetwork(false);
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_FAILED_NO_CONNECTION");
    tap("okButton");

    EXPECT_EQ(textOf("customerName"), "Ann de Wit B.");
    EXPECT_EQ(textOf("reservationNumChildren_3_12"), "3");
    EXPECT_TRUE(field("sendButton")->isEnabled());
    EXPECT_EQ(field("sendButton")->property("text"), localized("FOOD_RESERVATION_FORM_SEND"));
    EXPECT_TRUE(sees("reservationTabsContainer"));
    // The changed name is stored although none of the sends succeeded.
    EXPECT_EQ(ReservationManager::getInstance().getStoredCustomerDetails()->customerName, "Ann de Wit B.");
}

// The reply is held until the form has been destroyed, and must then be handled without an alert
// and without touching the form.
TEST_P(ReservationFormTest, AReplyAfterTheFormHasClosedHarmsNothing)
{
    // The handler waits for this flag while the test goes on, so the two run on different threads
    // and the flag has to be atomic.
    std::atomic_bool release = false;
    server.route("/reservation/reservationRequest", [&release](const demo::Request &) {
        while (!release)
            std::this_thread::sleep_for(5ms);
        return demo::Reply{.body = R"(<r><request status="ok" statusCode="0"/></r>)"};
    });
    // A field that is not found throws, and then the line that sets the flag is never reached. The
    // guard sets it on every way out, so that the handler does not loop for ever.
    const auto releaseOnFailure = qScopeGuard([&release] { release = true; });
    QPointer container = open();
    for (const char *count :
         {"reservationNumAdults", "reservationNumChildren_0_2", "reservationNumChildren_3_12"})
        typeInto(count, "2");
    waitUntil([this] { return spinnerText("reservationTime") == "17:00"; });
    reach("sendButton");
    EXPECT_EQ(field("sendButton")->property("text"), localized("FOOD_RESERVATION_FORM_SENDING"));
    if (onPhone())
        pressBack();
    else
        tap("closeButton");
    waitUntil([&container] { return container.isNull(); });

    release = true;
    // Proves that the reply has come in. Without this wait the checks below could pass simply
    // because nothing had arrived yet.
    waitUntil([this] { return log.contains("reservationCompleteHandler, status: ok"); });
    driver().settle();
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_TRUE(sees("ParkHomeView"));
}

// The manager's replies can concern any form. One that has sent nothing must neither show an alert
// nor close when a reply for another one comes in.
TEST_P(ReservationFormTest, AFormThatSentNothingLetsAnotherFormsReplyPass)
{
    // On a phone the table form stays open in its section while the guest reserves an activity in another.
    QPointer container = open();
    // Stands in for the activity form as the owner of the request. It lives to the end of the
    // test, so the request still has an owner when the reply comes.
    const QObject otherForm;
    ASSERT_NE(
        ReservationManager::getInstance().submitActivityReservation(
            {"Treasure trail", {"Ann de Wit", "+31 6 1234", "ann@example.com", "B 12"}, "from", "to", ""},
            otherForm),
        ReservationRequestId::None);
    waitUntil([this] { return log.contains("reservationCompleteHandler, status: ok"); });
    driver().settle();
    EXPECT_FALSE(container.isNull());
    EXPECT_TRUE(sees("customerName"));
    EXPECT_FALSE(sees("okButton")) << describe(shownTexts());
    EXPECT_TRUE(field("sendButton")->isEnabled());
}

// A slow server is not a failure: the form goes on sending until a reply comes, and then shows
// what that reply says.
TEST_P(ReservationFormTest, AReplyLongAfterTheSendIsShownAsItSays)
{
    HeldReply late(replyWithStatus("ok", 0));
    server.route(TablePath, late.handler());
    QPointer container = open();
    fillIn();
    sendForm();
    // 35 seconds pass on the app's clock while the reply is held. A form that gave up by that
    // clock would show an alert now, and expectSending would find it.
    clock.advance(35s);
    expectSending();

    late.release();
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");
    tap("okButton");
    waitUntil([&container] { return container.isNull(); });
    EXPECT_EQ(server.requests(TablePath).size(), 1);
}

// Two requests are under way at once, one from a form that was left and one from the form now
// open. Both outcomes are tried in both places, so a mix-up shows as the wrong message in either
// round.
TEST_P(ReservationFormTest, EachFormShowsOnlyTheReplyToItsOwnRequest)
{
    const demo::Reply booked = replyWithStatus("ok", 0);
    const demo::Reply refused = replyWithStatus("error", 105);
    for (const bool firstBooked : {true, false}) {
        SCOPED_TRACE(firstBooked ? "the left form's request succeeds" : "the left form's request fails");
        // The guest sends, leaves the form, opens it again and sends once more; the replies cross.
        HeldReply first(firstBooked ? booked : refused);
        server.route(TablePath, first.handler());
        QPointer firstForm = open();
        fillIn();
        sendForm();
        leave(firstForm);
        HeldReply second(firstBooked ? refused : booked);
        // Laid over the first route. The first request is already waiting in its own handler, as
        // sendForm saw it arrive, so only the second one comes here.
        server.route(TablePath, second.handler());
        QPointer secondForm = open();
        fillIn();
        sendForm();

        // The log runs on through both rounds. In the second round it already holds this line
        // once, so the wait has to be for one more and not for its mere presence.
        const qsizetype unseen = log.text().count("the reply went unseen");
        first.release();
        waitUntil([&] { return log.text().count("the reply went unseen") > unseen; });
        expectSending();

        second.release();
        if (firstBooked) {
            waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_FAILED_GENERAL");
            tap("okButton");
            EXPECT_TRUE(field("sendButton")->isEnabled());
            // After a refusal the form stays open and has to be left by hand, while after a
            // success the OK button closes it. Either way the next round starts without a form.
            leave(secondForm);
        } else {
            waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");
            tap("okButton");
            waitUntil([&secondForm] { return secondForm.isNull(); });
        }
        // One drop for each of the two routes of this round, so that the next round does not pile
        // its routes on old ones.
        server.dropLastRoute();
        server.dropLastRoute();
    }
    EXPECT_EQ(server.requests(TablePath).size(), 4);
}

// At midnight today drops out of the date list and every later day moves up one place. The form
// must keep the day itself, not its index: tomorrow goes from 1 to 0.
TEST_P(ReservationFormTest, MidnightLeavesTheChosenDayAndTimeAsTheyWere)
{
    const QDate today = clock.now().date();
    clock.setNow(QDateTime(today, {23, 58}));
    open();
    reach("reservationDateLater");
    waitUntil([this] { return spinnerText("reservationTime") == "10:05"; });
    // 36 quarters are nine hours, from 10:05 to 19:05. Any time other than the day's first will
    // do, as a form that loaded its hours afresh would fall back to 10:05.
    stepTime(36);
    EXPECT_EQ(spinnerText("reservationTime"), "19:05");
    fillIn();

    // From 23:58 to 00:01, so the date has changed by the app's clock.
    clock.advance(3min);
    driver().settle();
    EXPECT_EQ(spinnerText("reservationDate"), dayText(today.addDays(1)));
    EXPECT_EQ(field("reservationDate")->property("value"), 0) << "the day that passed has gone";
    EXPECT_EQ(spinnerText("reservationTime"), "19:05");
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");
    const QDateTime chosen(today.addDays(1), {19, 5});
    const demo::Request sent = server.requests(TablePath).value(0);
    EXPECT_EQ(sent.fields["reservationDate"], ReservationTimes::dateText(chosen));
    EXPECT_EQ(sent.fields["reservationTime"], ReservationTimes::timeText(chosen));
}

// A table at 00:00 belongs to the evening before. While it is chosen, the form has to keep a day
// that the calendar has already left behind.
TEST_P(ReservationFormTest, TheLastTableOfANightStaysChosenOverMidnight)
{
    // The night's row runs from 21:00 to 00:30: at 23:58 only 00:00 is left.
    const QDate today = clock.now().date();
    // With 1min the clock ends at 00:01, too late for the table; with 0min it ends at 00:00 sharp,
    // which still counts. The late round goes first because it checks that the server has no
    // request at all, which would fail after a booking.
    for (const auto passed : {1min, 0min}) {
        clock.setNow(QDateTime(today, {23, 58}));
        QPointer container = open(nightCafe());
        fillIn();
        EXPECT_EQ(field("reservationTime")->property("texts").toStringList(), QStringList{"00:00"});
        clock.advance(2min + passed);
        driver().settle();
        EXPECT_EQ(spinnerText("reservationDate"), dayText(today)) << "the chosen day stays";
        EXPECT_EQ(spinnerText("reservationTime"), "00:00");
        reach("sendButton");
        // Leaves the form open and sending; the reply is awaited after the loop.
        if (passed == 0min)
            break;
        // Too late: an alert, and nothing sent.
        waitForMessage("FOOD_RESERVATION_FORM_NO_VALID_INPUT");
        tap("okButton");
        EXPECT_TRUE(server.requests(TablePath).isEmpty());
        reach("reservationDateLater");
        EXPECT_EQ(field("reservationDate")->property("texts").toStringList().first(),
                  dayText(today.addDays(1)))
            << "once the guest chooses again, the day that passed goes";
        waitUntil([this] { return spinnerText("reservationTime") == "12:00"; });
        leave(container);
    }
    waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");
    // The spinner names today, but the moment sent is 00:00 on the next date. Sending the
    // spinner's day with this time would book a night too early.
    const QDateTime chosen(today.addDays(1), {0, 0});
    const demo::Request sent = server.requests(TablePath).value(0);
    EXPECT_EQ(sent.fields["restaurantId"], "8");
    EXPECT_EQ(sent.fields["reservationDate"], ReservationTimes::dateText(chosen));
    EXPECT_EQ(sent.fields["reservationTime"], ReservationTimes::timeText(chosen));
}

// Times that have passed are left out twice: when the form opens, and again at the send, since the
// clock runs on while the guest fills in the form.
TEST_P(ReservationFormTest, LateInTheDayOnlyTimesStillAheadAreOfferedAndSent)
{
    const QDate today = clock.now().date();
    clock.setNow(QDateTime(today, {20, 50}));
    open();
    waitUntil([this] { return spinnerText("reservationTime") == "21:00"; });
    // At 20:50 the quarters up to 20:45 are gone, which leaves three until the last table at
    // 21:30.
    EXPECT_EQ(field("reservationTime")->property("texts").toStringList(),
              (QStringList{"21:00", "21:15", "21:30"}));
    for (const char *count :
         {"reservationNumAdults", "reservationNumChildren_0_2", "reservationNumChildren_3_12"})
        typeInto(count, "2");

    // The form stands open while the chosen time passes.
    clock.setNow(QDateTime(today, {21, 5}));
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_TITLE");
    EXPECT_TRUE(shownTexts().join('|').contains("\n17:00 - 21:30\n")) << describe(shownTexts());
    tap("okButton");
    // After the refusal the list starts anew from 21:05, so the chosen 21:00 gives way to the next
    // time that can still be had.
    EXPECT_EQ(spinnerText("reservationTime"), "21:15");

    // Past 21:30 there is no table left, although the restaurant itself is open until 22:00.
    clock.setNow(QDateTime(today, {21, 40}));
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_NO_VALID_INPUT");
    EXPECT_FALSE(field("reservationTime")->isEnabled()) << "no table is left today";
    tap("okButton");
    reach("reservationDateLater");
    waitUntil([this] { return spinnerText("reservationTime") == "10:05"; });
    // Tomorrow's times have just enabled the field. Going back must disable it again and not leave
    // those times standing under today's date.
    reach("reservationDateEarlier");
    driver().settle();
    EXPECT_FALSE(field("reservationTime")->isEnabled());
    EXPECT_TRUE(
        sees(localized("FOOD_RESERVATION_FORM_TIME") + " · " + localized("FOOD_RESERVATION_FORM_CLOSED")));
    // The shorter path takes in requests of every kind under it: none of the refused sends reached
    // the server.
    EXPECT_TRUE(server.requests("/reservation/").isEmpty());
}

// Unlike the test with the chosen time, this one looks at the date list itself, which must lose
// the old day at the front and gain a new one at the back.
TEST_P(ReservationFormTest, AFormLeftOpenOverMidnightOffersTheNewDayFirst)
{
    const QDate today = clock.now().date();
    clock.setNow(QDateTime(today, {23, 50}));
    open();
    reach("reservationDateLater");
    reach("reservationDateLater");
    EXPECT_EQ(spinnerText("reservationDate"), dayText(today.addDays(2)));

    clock.advance(std::chrono::minutes(15));
    driver().settle();
    EXPECT_EQ(spinnerText("reservationDate"), dayText(today.addDays(2))) << "the chosen day stays";
    // The list spans eight days. Opened today it ran up to today + 7; at 00:05 it runs from today
    // + 1 to today + 8.
    const QStringList days = field("reservationDate")->property("texts").toStringList();
    EXPECT_EQ(days.first(), dayText(today.addDays(1)));
    EXPECT_EQ(days.last(), dayText(today.addDays(8)));
    // One step is enough to get from today + 2 to the new first day. The other two show that the
    // spinner stops there and cannot reach the day that passed.
    for (int step = 0; step < 3; ++step)
        reach("reservationDateEarlier");
    EXPECT_EQ(spinnerText("reservationDate"), dayText(today.addDays(1)));
    waitUntil([this] { return spinnerText("reservationTime") == "10:05"; });
}

// Walks from a day with two openings to one with long hours and on to one without any, and the
// time spinner has to follow each time.
TEST_P(ReservationFormTest, EachDayBringsItsOwnHours)
{
    open();
    waitUntil([this] { return spinnerText("reservationTime") == "17:00"; });
    reach("reservationDateLater");
    waitUntil([this] { return spinnerText("reservationTime") == "10:05"; });
    stepTime(100);
    // Quarters from 10:05 reach 22:20, and the next would be 22:35, after the last table. The
    // final step is therefore only ten minutes, to 22:30.
    EXPECT_EQ(spinnerText("reservationTime"), "22:30");

    reach("reservationDateLater");
    waitUntil([this] { return !field("reservationTime")->isEnabled(); });
    for (const char *count :
         {"reservationNumAdults", "reservationNumChildren_0_2", "reservationNumChildren_3_12"})
        typeInto(count, "1");
    reach("sendButton");
    waitForMessage("FOOD_RESERVATION_FORM_NO_VALID_INPUT");
    tap("okButton");
    // Five taps lead from today + 2 to the last day, today + 7; the other four must change
    // nothing.
    for (int day = 0; day < 9; ++day)
        reach("reservationDateLater");
    EXPECT_EQ(spinnerText("reservationDate"),
              QLocale("en_US").toString(clock.now().date().addDays(7), "ddd d MMMM"));
    EXPECT_TRUE(server.requests("/reservation/").isEmpty());
}

TEST_P(ReservationFormTest, TabWalksEveryFieldWithItsOwnKeyboard)
{
    open();
    tap("customerName");
    // The order of this list is the order in which Tab must visit the fields. ImhNone marks an
    // item whose hints are not compared.
    const QList<std::pair<QString, Qt::InputMethodHints>> fields{
        {"customerName", Qt::ImhNoPredictiveText},
        {"customerPhone", Qt::ImhDialableCharactersOnly | Qt::ImhNoPredictiveText},
        {"customerEmail", Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText},
        {"customerCottageNumber", Qt::ImhPreferNumbers | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText},
        {"reservationNumAdults", Qt::ImhDigitsOnly},
        {"reservationNumChildren_0_2", Qt::ImhDigitsOnly},
        {"reservationNumChildren_3_12", Qt::ImhDigitsOnly},
        {"reservationDate", Qt::ImhNone},
        {"reservationTime", Qt::ImhNone},
        {"reservationNote", Qt::ImhNone},
        {"sendButton", Qt::ImhNone}};
    for (const auto &[name, hints] : fields) {
        EXPECT_EQ(focused(), name);
        if (hints != Qt::ImhNone) {
            EXPECT_EQ(field(name)->property("inputMethodHints").value<Qt::InputMethodHints>(), hints)
                << describe(name);
        }
        // The form is longer than the screen, so the focus has to bring each field into view by
        // itself; nothing here scrolls.
        EXPECT_TRUE(sees(name)) << describe(name) << " is scrolled out of view";
        driver().pressKey(Qt::Key_Tab);
    }
}

// The number has to break over several lines. drawnWithin compares the drawn width too, since an
// item can lie inside its frame while its text runs out of it.
TEST_P(ReservationFormTest, ALongNumberWrapsInsideTheCallTab)
{
    Restaurant restaurant = trattoria();
    restaurant.phoneNumber = "+31 6 1234 5678 / 0800 555 0199 extension 12345 678";
    ASSERT_EQ(restaurant.phoneNumber.size(), 51);
    open(restaurant);
    tap(localized("FOOD_RESERVATION_FORM_TAB_HEADER1"));
    // The simulated phone can call; an iPad cannot, so it shows the number.
    waitFor(onPhone() ? "callButton" : "callTextGroup");
    EXPECT_TRUE(drawnWithin("Call " + restaurant.phoneNumber, "reservationCallContent"));
}

// The network is cut before the container is made, so the form's tab shows its notice from the
// start, while the call tab needs no connection and works as usual.
TEST_P(ReservationFormTest, OfflineTheFormGivesWayToTheCallTab)
{
    setNetwork(false);
    QPointer container = createLayoutItem("ReservationTabsContainer", nullptr,
                                          {{"restaurantData", QVariant::fromValue(trattoria())}});
    PopupManager::createPopupWithPhoneSupport({.width = 405, .height = 495},
                                              {container, &QM::getMain().navigator()});
    waitFor("noConnection");
    EXPECT_FALSE(sees("customerName"));
    tap(localized("FOOD_RESERVATION_FORM_TAB_HEADER1"));
    EXPECT_TRUE(sees("Call +31 6 1234"));
    EXPECT_FALSE(sees("noConnection"));
}

TEST(ReservationTimesTest, TextsNameTheMomentInUtcAndTheHoursLocally)
{
    // Half past midnight at one hour east of UTC is 23:30 the day before, so day, month and year
    // all change. A text made from the local date would be wrong in all three.
    const QDateTime newYearEast({2027, 1, 1}, {0, 30}, QTimeZone(3600));
    EXPECT_EQ(ReservationTimes::dateText(newYearEast), "31-12-2026");
    EXPECT_EQ(ReservationTimes::timeText(newYearEast), "23:30");
    // Date and time go to the server without leading zeros, whereas the hours shown to the guest
    // are padded, as in "09:00" below.
    EXPECT_EQ(ReservationTimes::timeText(QDateTime({2027, 3, 5}, {9, 5}, QTimeZone::utc())), "9:5");
    EXPECT_EQ(ReservationTimes::dateText(QDateTime({2027, 3, 5}, {9, 5}, QTimeZone::utc())), "5-3-2027");

    const QDate day(2027, 6, 16);
    // An invalid end leaves endTime null, which stands for a row whose closing time is not known.
    const auto range = [&day](QTime start, QTime end) {
        OpeningHoursData row;
        row.startTime = QDateTime(day, start);
        row.endTime = end.isValid() ? QDateTime(day, end) : QDateTime();
        return row;
    };
    // Half an hour comes off each end: 23:00 gives 22:30 and 09:45 gives 09:15. The row without an
    // end prints dashes, and no time fits it, not even 23:10, after its start.
    const QList<OpeningHoursData> ranges{range({10, 5}, {23, 0}), range({9, 0}, {9, 45}), range({23, 0}, {})};
    EXPECT_EQ(ReservationTimes::hoursText(ranges), "10:05 - 22:30\n09:00 - 09:15\n23:00 - --:--\n");
    EXPECT_FALSE(ReservationTimes::fits(ranges, QDateTime(day, {23, 10}))) << "a range without an end";
    // The last table counts as inside the range; one minute later does not.
    EXPECT_TRUE(ReservationTimes::fits(ranges, QDateTime(day, {22, 30})));
    EXPECT_FALSE(ReservationTimes::fits(ranges, QDateTime(day, {22, 31})));
    EXPECT_FALSE(ReservationTimes::fits(ranges, QDateTime(day, {9, 16})));

    const QString activityText =
        ReservationTimes::activityDateText(QDateTime({2027, 3, 5}, {9, 5}, QTimeZone::utc()).toLocalTime());
    // The local hour and offset depend on the machine, so the pattern leaves them open. The
    // minutes may be 05 or, in a zone with a half-hour offset, 35.
    EXPECT_TRUE(
        QRegularExpression(R"(^Fri Mar 5 \d\d:\d5:00 GMT[+-]\d{4} 2027$)").match(activityText).hasMatch())
        << activityText.toStdString();
}

} // namespace

namespace {

using ReservationJourneyTest = ReservationFormSteps;

RUN_ON_PHONE_AND_TABLET(ReservationJourneyTest);

// This test serves no hours of its own, so it waits until the time field is enabled and expects no
// particular time.
TEST_P(ReservationJourneyTest, ARestaurantsReservationButtonOpensTheFormWithItsHours)
{
    startInPark(1);
    tap("tab2");
    tap("restaurants");
    tap("restaurantButton3");
    waitFor("RestaurantView");
    EXPECT_EQ(sees(localized("FOOD_WANT_RESERVATION")), !onPhone())
        << "a tablet announces the reservation button";
    // The first visit fills in and sends the form. The second only opens it, to see that the
    // guest's details were remembered, and leaves it open for the check after the loop.
    for (int visit = 0; visit < 2; ++visit) {
        tap("extraButton");
        waitFor("customerName");
        waitUntil([this] { return field("reservationTime")->isEnabled(); });
        if (visit == 1)
            break;
        for (const auto &[name, text] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"customerName", "Zoë 🌲"},
                 {"customerPhone", "+31 6 1234"},
                 {"customerEmail", "zoe@example.com"},
                 {"customerCottageNumber", "a&b=c"},
                 {"reservationNumAdults", "2"},
                 {"reservationNumChildren_0_2", "0"},
                 {"reservationNumChildren_3_12", "1"},
                 {"reservationNote", "100%41"}})
            typeInto(name, text);
        reach("sendButton");
        waitForMessage("FOOD_RESERVATION_FORM_MESSAGE_SUCCESS");
        tap("okButton");
        waitFor("RestaurantView");
    }
    EXPECT_EQ(textOf("customerName"), "Zoë 🌲") << "filled in from the first visit";

    const QList<demo::Request> sent = server.requests("/reservation/reservationRequest");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].fields["customerCottageNumber"], "a&b=c");
    EXPECT_EQ(sent[0].fields["reservationNote"], "100%41");
    // toInt() gives 0 for a missing or unreadable id, so this shows that the form was given a real
    // restaurant.
    EXPECT_NE(sent[0].fields["restaurantId"].toInt(), 0);
}

} // namespace
