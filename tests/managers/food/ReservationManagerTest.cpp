/*
 * Submits table and activity reservations to the demo server and checks what is sent, which input
 * is refused, how replies are read and how the guest's details are kept. A submit() that returns
 * true has only been accepted: its outcome arrives later as an event, which nextEvent() waits for.
 * The details go to a file in their own time, so tests wait for the file's content before they
 * rely on it. The fixture starts in park 3, and that number returns in the sent fields and in the
 * stored cottage numbers.
 */
#include "managers/food/reservation/ReservationManager.h"

#include "managers/popupmanager/PopupManager.h"
#include "platform/InputLimits.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The values hold characters that careless form encoding would spoil: accented letters, an emoji,
// a plus sign that could turn into a blank, and an ampersand and equals sign that could split a
// field. The order is name, phone, e-mail, cottage number.
const ReservationCustomer Guest{"Zoë Müller 🌲", "+31 6 1234", "zoe@example.com", "a&b=c"};

TableReservation table(ReservationCustomer customer = Guest)
{
    // Counts, date and time are free text, so "one" and "9:5" must pass unchanged. The note
    // reveals decoding done twice: "%41" would then arrive as the letter A.
    return {7, std::move(customer), "2", "0", "one", "5-3-2027", "9:5", "100%41 ✓"};
}

ActivityReservation activity(ReservationCustomer customer = Guest)
{
    return {"Pony ride", std::move(customer), "Fri Mar 05 2027 09:05:00 GMT+0100",
            "Fri Mar 05 2027 10:00:00 GMT+0100", "We bring our own helmet"};
}

class ReservationManagerTest : public AppTest {
protected:
    void SetUp() override
    {
        startInPark(3);
        // The manager is also the context object, so the connection ends with the manager and not
        // with the fixture.
        QObject::connect(&manager(), &ReservationManager::reservationStatus, &manager(),
                         [this](const ReservationEvent &event) { events.push_back(event); });
    }

    static ReservationManager &manager() { return ReservationManager::getInstance(); }

    // Tells whether the input was accepted; a refusal is known at once by the id None and brings
    // no request.
    bool submit(const TableReservation &reservation)
    {
        return manager().submitReservation(reservation, form) != ReservationRequestId::None;
    }
    bool submit(const ActivityReservation &reservation)
    {
        return manager().submitActivityReservation(reservation, form) != ReservationRequestId::None;
    }

    // Counts from the moment of the call, so it has to follow a submit() directly: an event that
    // came in earlier is not taken as the new one.
    ReservationEvent nextEvent()
    {
        const size_t before = events.size();
        waitUntil([&] { return events.size() > before; });
        return events.back();
    }

    QJsonObject storedRecord()
    {
        // The file is written some time after the submission, so an empty or absent one means
        // waiting. Once it has content this returns at once, even if a newer write is still to
        // come.
        waitUntil([this] { return !stored(ReservationManager::RESERVATION_STORAGE_DATA_FILE).isEmpty(); });
        return QJsonDocument::fromJson(stored(ReservationManager::RESERVATION_STORAGE_DATA_FILE)).object();
    }

    QObject form;
    std::vector<ReservationEvent> events;
};

TEST_F(ReservationManagerTest, EveryFieldReachesTheServerExactlyAsTyped)
{
    ASSERT_TRUE(submit(table()));
    ReservationEvent event = nextEvent();
    EXPECT_TRUE(event.status);

    // The whole map is compared, so a field too many fails the test as much as a missing or
    // changed one.
    const QMap<QString, QString> expected{{"parkId", "3"},
                                          {"restaurantId", "7"},
                                          {"customerName", "Zoë Müller 🌲"},
                                          {"customerPhone", "+31 6 1234"},
                                          {"customerEmail", "zoe@example.com"},
                                          {"customerCottageNumber", "a&b=c"},
                                          {"customerLanguage", "UK"},
                                          {"reservationNumAdults", "2"},
                                          {"reservationNumChildren_0_2", "0"},
                                          {"reservationNumChildren_3_12", "one"},
                                          {"reservationDate", "5-3-2027"},
                                          {"reservationTime", "9:5"},
                                          {"reservationNote", "100%41 ✓"}};
    EXPECT_EQ(server.requests("/reservation/reservationRequest").value(0).fields, expected);

    ASSERT_TRUE(submit(activity()));
    event = nextEvent();
    EXPECT_TRUE(event.status);
    const demo::Request sent = server.requests("/reservation/activityReservationRequest").value(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.fields["activityName"], "Pony ride");
    EXPECT_EQ(sent.fields["reservationDateFrom"], "Fri Mar 05 2027 09:05:00 GMT+0100");
    EXPECT_EQ(sent.fields["customerPhone"], "+31 6 1234");
    // Fragments of the phone number, the name and the address are searched for, so a partly logged
    // detail is found too.
    EXPECT_FALSE(log.contains("1234") || log.contains("Müller") || log.contains("zoe@"))
        << "details in the log";
}

TEST_F(ReservationManagerTest, RefusedInputShowsOneAlertAndSendsNothing)
{
    struct Case {
        const char *what;
        TableReservation reservation;
        const char *alert;
    };
    TableReservation noRestaurant = table();
    noRestaurant.restaurantId = -1;
    // Breaks both checks, with an unusable address and an empty time; the alert about the input
    // must win and be the only one.
    TableReservation noTime = table({"", "", "not an address", ""});
    noTime.time.clear();
    TableReservation noCount = table();
    noCount.numChildren_0_2.clear();
    const std::vector<Case> cases{
        {"restaurant -1", noRestaurant, "FOOD_RESERVATION_FORM_NO_VALID_INPUT"},
        {"both wrong: the input comes first", noTime, "FOOD_RESERVATION_FORM_NO_VALID_INPUT"},
        {"empty count", noCount, "FOOD_RESERVATION_FORM_NO_VALID_INPUT"},
        {"no e-mail", table({"Ann", "1", "", "4"}), "FOOD_RESERVATION_FORM_NO_VALID_MAIL"},
        {"no domain", table({"Ann", "1", "ann@", "4"}), "FOOD_RESERVATION_FORM_NO_VALID_MAIL"},
        {"blank inside", table({"Ann", "1", "ann @example.com", "4"}), "FOOD_RESERVATION_FORM_NO_VALID_MAIL"},
    };
    for (const Case &refused : cases) {
        EXPECT_FALSE(submit(refused.reservation)) << refused.what;
        EXPECT_EQ(shownTexts().filter(localized(refused.alert)).size(), 1) << refused.what;
        // An alert left open would be counted again in the next round.
        PopupManager::closeActivePopup();
    }
    // An empty cottage number is enough to refuse an activity as well.
    EXPECT_FALSE(submit(activity({"Ann", "1", "ann@example.com", ""})));
    PopupManager::closeActivePopup();

    // Table and activity requests both lie under this path, so one look covers the two kinds.
    EXPECT_TRUE(server.requests("/reservation/").isEmpty());
    EXPECT_FALSE(manager().getStoredCustomerDetails()) << "refused input is not stored";
}

TEST_F(ReservationManagerTest, AnAddressWithABlankOfAnyKindIsRefused)
{
    // The zero-width characters are format characters in Unicode and not spaces, so a plain test
    // for white space would let them through. The line feed at the end matters because a pattern's
    // end mark may match just before it.
    const std::vector<std::pair<const char *, QString>> blanks{
        {"line feed at the end", "ann@example.com\n"},
        {"carriage return and line feed", "ann@example.com\r\n"},
        {"tab", "ann\t@example.com"},
        {"no-break space", QString("ann@example\u00A0.com")},
        {"zero-width space", QString("ann@exam\u200Bple.com")},
        {"zero-width joiner", QString("ann\u200D@example.com")},
        {"zero-width no-break space", QString("ann@\uFEFFexample.com")},
        {"ideographic space", QString("ann@example.com\u3000")},
        {"line separator", QString("ann@example.com\u2028")},
        {"next line", QString("ann@example.com\u0085")},
        {"narrow no-break space", QString("ann\u202F@example.com")},
    };
    for (const auto &[what, address] : blanks) {
        EXPECT_FALSE(submit(table({"Ann", "1", address, "4"}))) << what;
        EXPECT_EQ(shownTexts().filter(localized("FOOD_RESERVATION_FORM_NO_VALID_MAIL")).size(), 1) << what;
        PopupManager::closeActivePopup();
    }
    EXPECT_TRUE(server.requests("/reservation/").isEmpty());

    // The check must not become too strict: dots and a plus sign before the at sign, subdomains
    // and letters outside ASCII remain valid.
    for (const QString &address : {QString("a.b+c@mail.example.com"), QString("zoë@exämple.de")}) {
        EXPECT_TRUE(submit(table({"Ann", "1", address, "4"}))) << describe(address);
        // Lets this reservation finish before the next one is submitted.
        nextEvent();
    }
}

TEST_F(ReservationManagerTest, RepliesAreReadWhateverTheirHttpStatus)
{
    struct Case {
        QByteArray body;
        int httpStatus;
        ReservationEvent expected;
    };
    // The outcome comes from the XML and not from the HTTP status: code 103 is read from a reply
    // with status 500. The word ok must be in lower case, a code that is not a number counts as 0,
    // and an unknown code such as 999 gives no message. No request element, two of them, or no XML
    // at all mean failure. The last body is well formed, but its blanks alone fill the size limit
    // and the markup exceeds it, so it counts as a transport failure.
    const std::vector<Case> cases{
        {R"(<x><request status="ok" statusCode="105"/></x>)",
         200,
         {true, 105, "FUNCTIONALITY_NOT_IMPLEMENTED"}},
        {R"(<x><request status="OK" statusCode="0"/></x>)", 200, {false, 0, ""}},
        {R"(<x><request status="error" statusCode="103"/></x>)",
         500,
         {false, 103, "FUNCTIONALITY_NOT_IMPLEMENTED"}},
        {R"(<x><request status="error" statusCode="999"/></x>)", 400, {false, 999, ""}},
        {R"(<x><request status="ok" statusCode="many"/></x>)", 200, {true, 0, ""}},
        {R"(<x><answer status="ok"/></x>)", 200, {false, 0, ""}},
        {R"(<x><request status="ok"/><request status="ok"/></x>)", 200, {false, 0, ""}},
        {"Internal error", 502, {false, 0, ""}},
        {R"(<x><request status="ok" statusCode="0"/>)"
             + QByteArray(InputLimits::MaxReservationReplyBytes, ' ') + "</x>",
         200,
         {false, ReservationEvent::TransportFailure, ""}},
    };
    for (const Case &reply : cases) {
        // Replaces the route of the round before, so it has to be set before the submission.
        server.route("/reservation/reservationRequest",
                     demo::Reply{.body = reply.body, .status = reply.httpStatus});
        ASSERT_TRUE(submit(table()));
        const ReservationEvent event = nextEvent();
        EXPECT_EQ(
            std::tie(event.status, event.statusCode, event.localizedErrorMessage),
            std::tie(reply.expected.status, reply.expected.statusCode, reply.expected.localizedErrorMessage))
            << reply.body.toStdString();
    }

    // Without a network the submission is still accepted, and the failure arrives as an event like
    // any other outcome.
    setNetwork(false);
    ASSERT_TRUE(submit(activity()));
    EXPECT_EQ(nextEvent().statusCode, ReservationEvent::TransportFailure);
    EXPECT_TRUE(log.contains("reservationErrorHandler, error:"));
}

TEST_F(ReservationManagerTest, DetailsAreKeptForTheOwnerWithACottagePerPark)
{
    ASSERT_TRUE(submit(activity()));
    EXPECT_EQ(storedRecord()["activityNote"], "We bring our own helmet");
    EXPECT_FALSE(QFile::permissions(storagePath(ReservationManager::RESERVATION_STORAGE_DATA_FILE))
                 & (QFile::ReadGroup | QFile::ReadOther));

    startInPark(5);
    ASSERT_TRUE(submit(table({"Bo", "0612", "bo@example.org", "12"})));
    // storedRecord() would not do here: the file already has content from the first reservation,
    // so the wait has to be for the new name.
    waitUntil([this] { return stored(ReservationManager::RESERVATION_STORAGE_DATA_FILE).contains("Bo"); });
    stop();

    startInPark(3);
    const std::optional<ReservationStorageData> details = manager().getStoredCustomerDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->customerName, "Bo");
    EXPECT_EQ(details->customerEmail, "bo@example.org");
    EXPECT_EQ(details->activityNote, "") << "a table reservation clears the note";
    // Name and address come from the latest reservation, but cottage numbers are kept by park: 3
    // still has its own from the first one, 5 has "12", and 6, where nothing was reserved, gives
    // an empty text.
    EXPECT_EQ(details->customerCottageNumberForActivePark(), "a&b=c");
    EXPECT_EQ(details->customerCottageNumberFor(5), "12");
    EXPECT_EQ(details->customerCottageNumberFor(6), "");
}

TEST_F(ReservationManagerTest, TheDetailsAreReadAnewForEveryForm)
{
    const QString file = ReservationManager::RESERVATION_STORAGE_DATA_FILE;
    EXPECT_FALSE(manager().getStoredCustomerDetails());
    store(file, R"({"customerName": "Ann"})");
    EXPECT_EQ(manager().getStoredCustomerDetails()->customerName, "Ann");
    // The file changes behind the manager's back, so an answer remembered from the first call
    // would still say Ann.
    store(file, R"({"customerName": "Bo"})");
    EXPECT_EQ(manager().getStoredCustomerDetails()->customerName, "Bo");

    ASSERT_TRUE(submit(table()));
    // Asked before the event loop has had a turn here, so the new details must be available even
    // if the file still says Bo.
    EXPECT_EQ(manager().getStoredCustomerDetails()->customerName, Guest.name)
        << "also on its way to the disk";
    // The write has to be finished before the file is removed, or it could put the file back
    // afterwards.
    waitUntil([this] { return storedRecord()["customerName"] == Guest.name; });
    QFile::remove(storagePath(file));
    // With the file gone the details must go too: the copy used during the write may not outlive
    // it.
    waitUntil([] { return !manager().getStoredCustomerDetails(); });
}

TEST_F(ReservationManagerTest, AFullDiskKeepsTheOldDetailsAndAFileThatCannotBeReadIsReplaced)
{
    const QString file = ReservationManager::RESERVATION_STORAGE_DATA_FILE;
    const QByteArray before = R"({"customerName": "Ann"})";
    store(file, before);
    {
        const FullDisk full;
        ASSERT_TRUE(submit(table()));
        nextEvent();
        // Keeps the disk full until the write has failed; with the block left earlier, it might
        // still have succeeded.
        waitUntil([this] {
            return log.contains("storeCustomerDetails, can NOT write the reservation storage file");
        });
    }
    EXPECT_EQ(stored(file), before);
    // After the failed write the new details are given up in memory as well, so the answer is
    // again what the file holds.
    EXPECT_EQ(manager().getStoredCustomerDetails()->customerName, "Ann");

    // Nobody but the system's owner may read or change it now.
    ASSERT_TRUE(QFile::setPermissions(storagePath(file), {}));
    // The file grants no rights at all now, so saving works only by putting a new file in its
    // place, not by writing into the old one.
    ASSERT_TRUE(submit(table()));
    nextEvent();
    waitUntil([this] { return storedRecord()["customerName"] == Guest.name; });
}

TEST_F(ReservationManagerTest, ADamagedFileGivesNoDetailsAndOddValuesAreDropped)
{
    // An object that is never closed, valid JSON that is not an object, and two raw bytes. The
    // last needs its length spelled out, since it begins with a zero byte that would end the text.
    for (const QByteArray &damaged :
         {QByteArray("{\"customerName\": \"Ann\""), QByteArray("[1, 2]"), QByteArray("\x00\x01", 2)}) {
        // The app is stopped before the file is changed and started again after, so it meets the
        // damage as a fresh start would.
        stop();
        store(ReservationManager::RESERVATION_STORAGE_DATA_FILE, damaged);
        startInPark(3);
        EXPECT_FALSE(manager().getStoredCustomerDetails()) << damaged.toStdString();
        EXPECT_TRUE(log.contains("getStoredCustomerDetails, can NOT read the reservation storage file"));
    }
    stop();
    // Odd values are dropped one by one and the rest is kept: the name is a number and becomes
    // empty, "x" is no park number, and park 4 has a number where text belongs. Only cottage "8"
    // of park 3 is left.
    store(ReservationManager::RESERVATION_STORAGE_DATA_FILE,
          R"({"customerName": 5, "customerCottageNumbers": {"3": "8", "x": "9", "4": 1}})");
    startInPark(3);
    const std::optional<ReservationStorageData> odd = manager().getStoredCustomerDetails();
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->customerName, "");
    EXPECT_EQ(odd->customerCottageNumbers, (QMap<int, QString>{{3, "8"}}));
}

} // namespace
