/*
 * Fills a database with rows of opening hours, lets the app load it with a park, and checks what
 * the queries answer. Rows are built as SQL text, served before the park opens, and come back
 * through signals that carry the id of their request. The clock and the time zone are set first,
 * because the queries start from today's local date. Together the tests fix the order of the rows,
 * the matching of names and the handling of nulls and failed statements.
 */
#include "managers/openinghours/OpeninghoursManager.h"

#include "managers/ScheduleFixture.h"

namespace {

class OpeninghoursManagerTest : public ScheduleTest {
protected:
    static constexpr auto Table =
        "CREATE TABLE opening_hours (id INTEGER PRIMARY KEY, type TEXT, title TEXT, "
        "start_time INTEGER, end_time INTEGER, assoc_restaurant_formula TEXT, "
        "location_id INTEGER);\n";

    /// One row a line: type, title, start, end, restaurant, location.
    void serveRows(const QStringList &values) { serveDatabase(Table + rowsScript(values)); }

    // Leaves out the id, which SQLite then assigns in the order of insertion. Tests therefore
    // insert rows in another order than they expect, so that a missing sort is noticed.
    static QString rowsScript(const QStringList &values)
    {
        QString script;
        for (const QString &row : values)
            script +=
                "INSERT INTO opening_hours (type, title, start_time, end_time, assoc_restaurant_formula, "
                "location_id) VALUES ("
                + row + ");\n";
        return script;
    }

    // Builds one list of SQL values. Type and title get their quotes here, but the restaurant does
    // not, so a caller passes "'Emberhall'" with quotes or NULL without them. A quote inside a
    // text must be doubled. Start and end share one date, so a row cannot run past midnight.
    QString row(const char *type, const char *title, QDate date, QTime start, QTime end,
                const char *restaurant = "NULL", int location = 0)
    {
        // The first call fills %1 to %5 in one pass and the second fills what is left, %6. A text
        // with a marker such as "%1" in it would be changed by the second call.
        return QString("'%1', '%2', %3, %4, %5, %6")
            .arg(type, title, at(date, start), at(date, end), restaurant)
            .arg(location);
    }

    // Sends the request and returns its answer, for the queries that answer with a list.
    OpeningHoursEvent all(const std::function<RequestId()> &request)
    {
        return answerTo(manager(), &OpeninghoursManager::allOpeningHoursLoaded, request);
    }

    static OpeninghoursManager &manager() { return OpeninghoursManager::getInstance(); }

    static QStringList titles(const OpeningHoursEvent &event)
    {
        QStringList shown;
        for (const OpeningHoursData &data : event.openingHours)
            shown << data.title;
        return shown;
    }
};

// Each test of this suite runs once in each of two zones, one on either side of UTC.
class OpeninghoursInZoneTest : public OpeninghoursManagerTest,
                               public testing::WithParamInterface<const char *> {};

INSTANTIATE_TEST_SUITE_P(, OpeninghoursInZoneTest, testing::Values(EastOfUtc, WestOfUtc),
                         [](const auto &test) { return test.index == 0 ? "East" : "West"; });

TEST_P(OpeninghoursInZoneTest, ListsFromTodayByLocalDateTypeAndTime)
{
    useZone(GetParam());
    const QDate today(2027, 6, 16);
    // Ten past midnight is the telling moment: east of UTC the date in UTC is still yesterday, so
    // a filter by that date would let "started yesterday" through.
    clock.setNow(QDateTime(today, {0, 10}));
    // Within a day the type comes before the time: the evening swim before the reception's morning.
    serveRows({row("Pool", "started yesterday", today.addDays(-1), {23, 0}, {23, 59}),
               row("Shop", "tomorrow", today.addDays(1), {7, 0}, {19, 0}),
               row("Reception", "late", today, {9, 0}, {20, 0}),
               row("Bakery", "bread", today.addDays(1), {9, 0}, {10, 0}),
               row("Pool", "evening swim", today, {21, 0}, {22, 0}),
               row("Pool", "after midnight", today, {0, 30}, {1, 0}),
               row("Reception", "early", today, {8, 0}, {9, 0})});
    startInPark();

    const OpeningHoursEvent event = all([] { return manager().loadOpeningHoursFromDatabase(); });
    // Today's two Pool rows come first, then Reception at 8 and at 9, and only then tomorrow with
    // Bakery before Shop. Sorting by time alone would put "early" ahead of "evening swim".
    EXPECT_EQ(titles(event),
              QStringList({"after midnight", "evening swim", "early", "late", "bread", "tomorrow"}));
    const OpeningHoursData &first = event.openingHours.first();
    EXPECT_EQ(first.formatedTime(), "00.30 - 01.00");
    EXPECT_EQ(first.splittedTimeArray().day, "Wednesday");
    // It is 00:10 and the row starts at 00:30, so the flag marks a row of today and not one that
    // is open now. Tomorrow's row has it false.
    EXPECT_EQ(first.splittedTimeArray().current, true);
    EXPECT_EQ(event.openingHours.last().splittedTimeArray().current, false);
}

TEST_F(OpeninghoursManagerTest, TimesReadInLocalTimeAcrossADaylightSavingChange)
{
    useZone(EastOfUtc);
    const QDate change(2027, 10, 31);
    clock.setNow(QDateTime(change, {0, 5}));
    // 01:00 summer time to 04:00 winter time: four hours, shown as the clock on the wall reads them.
    serveRows({row("Pool", "night swim", change, {1, 0}, {4, 0})});
    startInPark();

    const OpeningHoursData night =
        all([] { return manager().loadOpeningHoursFromDatabase(); }).openingHours[0];
    EXPECT_EQ(night.formatedTime(), "01.00 - 04.00");
    // The wall clock shows three hours between 1 and 4, but the hour that is set back passes
    // twice, so the real span is four.
    EXPECT_EQ(night.startTime.secsTo(night.endTime), 4 * 3600);
    EXPECT_EQ(night.splittedTimeArray().day, "Sunday");
}

TEST_F(OpeninghoursManagerTest, RestaurantQueriesMatchTheNameAsAPatternAndRewriteTheDoubleName)
{
    const QDate today = clock.now().date();
    serveRows({row("Food", "Emberhall today", today, {17, 0}, {22, 0}, "'Emberhall'"),
               row("Food", "Emberhall tomorrow late", today.addDays(1), {18, 0}, {22, 0}, "'Emberhall'"),
               row("Food", "Emberhall tomorrow early", today.addDays(1), {12, 0}, {14, 0}, "'Emberhall'"),
               row("Food", "Chez Lou''s", today, {12, 0}, {14, 0}, "'Chez Lou''s'"),
               row("Food", "past", today.addDays(-2), {12, 0}, {14, 0}, "'Emberhall'")});
    startInPark();

    struct Case {
        QString name;
        QStringList expected;
    };
    // A name with the prefix "Tavolotti + " is searched as the part after it, but a blank in front
    // prevents that and nothing matches. Case does not matter. A lone "%" matches each restaurant,
    // and the row from two days ago stays out even then. The apostrophe reaches the query as plain
    // text.
    const Case cases[] = {
        {"Tavolotti + EMBERHALL", {"Emberhall today", "Emberhall tomorrow early", "Emberhall tomorrow late"}},
        {"emberhall", {"Emberhall today", "Emberhall tomorrow early", "Emberhall tomorrow late"}},
        {" Tavolotti + Emberhall", {}},
        {"Chez Lou's", {"Chez Lou's"}},
        {"%", {"Chez Lou's", "Emberhall today", "Emberhall tomorrow early", "Emberhall tomorrow late"}},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(
            titles(all([&test] { return manager().loadRestaurantOpeningHoursFromDatabase(test.name); })),
            test.expected)
            << test.name.toStdString();
    }

    // "Ember" is just the beginning of the name, so a part of it is enough here as well.
    const auto day = [this](QDate date) {
        return titles(all([date] { return manager().loadOpeningHoursForDayFromDatabase("Ember", date); }));
    };
    EXPECT_EQ(day(today.addDays(1)), QStringList({"Emberhall tomorrow early", "Emberhall tomorrow late"}));
    EXPECT_EQ(day(today.addDays(3)), QStringList());
}

TEST_F(OpeninghoursManagerTest, ALocationAnswersItsFirstSevenRows)
{
    const QDate today = clock.now().date();
    QStringList rows;
    // Counts down, so the latest day is inserted first. Halving the index gives two rows a day,
    // from 9 for even and from 14 for odd numbers: 19 is day 9 at 14, and 0 is day 0 at 9.
    for (int index = 19; index >= 0; --index)
        rows << row("Shop", qPrintable(QString("day %1").arg(index / 2)), today.addDays(index / 2),
                    {index % 2 ? 14 : 9, 0}, {18, 0}, "NULL", 5);
    // Earliest of all rows, so it would lead the answer if the location were not checked.
    rows << row("Shop", "elsewhere", today, {8, 0}, {9, 0}, "NULL", 6);
    serveRows(rows);
    startInPark();

    const auto event = all([] { return manager().loadOpeningHoursFromDatabaseByLocationId(5); });
    // Seven rows are three full days and the first row of the fourth.
    EXPECT_EQ(titles(event), QStringList({"day 0", "day 0", "day 1", "day 1", "day 2", "day 2", "day 3"}));
    EXPECT_EQ(event.openingHours[1].splittedTimeArray().openTime, "14.00");
}

TEST_F(OpeninghoursManagerTest, EachCallerTakesItsOwnAnswer)
{
    const QDate today = clock.now().date();
    serveRows({row("Shop", "shop", today, {8, 0}, {18, 0}, "NULL", 1),
               row("Food", "restaurant", today, {12, 0}, {22, 0}, "'Emberhall'", 2)});
    startInPark();

    // The id is known only once the call has returned, so the listener reads it by reference. That
    // works because the answer arrives later than that.
    RequestId location = RequestId::None;
    QStringList heardByLocation;
    const QObject scope;
    QObject::connect(&manager(), &OpeninghoursManager::allOpeningHoursLoaded, &scope,
                     [&](const OpeningHoursEvent &event) {
                         if (event.requestId == location)
                             heardByLocation << titles(event);
                     });
    location = manager().loadOpeningHoursFromDatabaseByLocationId(1);
    const auto restaurant = all([] { return manager().loadRestaurantOpeningHoursFromDatabase("Emberhall"); });
    // The location's answer may already have been heard while the other one was awaited; then this
    // returns at once.
    waitUntil([&heardByLocation] { return !heardByLocation.isEmpty(); });
    EXPECT_EQ(titles(restaurant), QStringList{"restaurant"});
    EXPECT_EQ(heardByLocation, QStringList{"shop"});
}

TEST_F(OpeninghoursManagerTest, NullColumnsAndAMissingRow)
{
    serveDatabase(QString(Table) + "INSERT INTO opening_hours (id) VALUES (3);\n");
    startInPark();

    const auto one = [this](int id) {
        return answerTo(manager(), &OpeninghoursManager::oneOpeningHourLoaded,
                        [id] { return manager().loadOpeningHourFromDatabase(id); });
    };
    // Only the id is set, so each other column is null. value(0) does not read past the end if the
    // list is empty, and the check of the id then reports it.
    const OpeningHoursData empty = one(3).openingHours.value(0);
    EXPECT_EQ(empty.id, 3);
    EXPECT_TRUE(empty.type.isNull());
    // Missing times show a colon, while real ones are written with a dot, as in "01.00".
    EXPECT_EQ(empty.formatedTime(), "00:00 - 00:00");
    // Without a time the flag has no value, which differs from false, the mark of another day.
    EXPECT_EQ(empty.splittedTimeArray().current, std::nullopt);
    // An unknown id is answered with an empty list, so a caller that waits still gets its answer.
    EXPECT_TRUE(one(4).openingHours.isEmpty());
}

TEST_F(OpeninghoursManagerTest, AFailedStatementIsLoggedAndAnsweredAsEmpty)
{
    // Without the column that the statement filters on, as from a server of another schema.
    serveDatabase(
        "CREATE TABLE opening_hours (id INTEGER, title TEXT);\nINSERT INTO opening_hours VALUES (1, 'x');\n");
    startInPark();
    // The failed statement still sends its signal, or this wait would have nothing to end it.
    const OpeningHoursEvent event = all([] { return manager().loadOpeningHoursFromDatabase(); });
    EXPECT_TRUE(event.openingHours.isEmpty());
    EXPECT_TRUE(log.contains("databaseQueryErrorHandler, error: 'no such column: start_time"));
}

} // namespace
