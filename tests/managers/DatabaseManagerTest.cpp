#include "managers/database/DatabaseManager.h"

#include "managers/activities/ActivitiesManager.h"
#include "managers/food/FoodManager.h"
#include "managers/openinghours/OpeninghoursManager.h"
#include "managers/park/ParkManager.h"
#include "managers/promo/PromoManager.h"
#include "support/AppTest.h"

namespace {

class DatabaseManagerTest : public AppTest {
protected:
    RequestId query(const QString &text, QObject *context)
    {
        return DatabaseManager::getInstance().executeQuery(
            {text}, context, [this](const SqlResult &result) { answers << result.rows.first().text("a"); },
            [this](const SqlError &) { answers << "error"; });
    }

    QStringList answers;
};

TEST_F(DatabaseManagerTest, AnswersComeLaterInOrderAndOnlyToTheLiving)
{
    startInPark();
    QObject caller;
    auto gone = std::make_unique<QObject>();
    EXPECT_NE(query("SELECT 1 AS a", &caller), query("SELECT 2 AS a", gone.get()));
    query("SELECT * FROM missing", &caller);
    query("SELECT NULL AS a", &caller);
    gone.reset();

    EXPECT_TRUE(answers.isEmpty());
    waitUntil([this] { return answers.size() == 3; });
    EXPECT_EQ(answers, QStringList({"1", "error", ""}));
}

TEST_F(DatabaseManagerTest, NoAnswerOutlivesItsPark)
{
    startInPark();
    QObject caller;
    query("SELECT 1 AS a", &caller);
    ParkManager::getInstance().closeActivePark();
    EXPECT_EQ(query("SELECT 2 AS a", &caller), RequestId::None);

    DatabaseManager::getInstance().openDatabase(storagePath("other.sqlite"));
    query("SELECT 3 AS a", &caller);
    waitUntil([this] { return !answers.isEmpty(); });
    EXPECT_EQ(answers, QStringList{"3"});
}

TEST_F(DatabaseManagerTest, ATextIsReadUpToItsLimitAndNoCharacterIsCutInTwo)
{
    startInPark();
    QObject caller;
    const QString letters = "replace(hex(zeroblob(%1)), '00', 'ab')";
    query("SELECT " + letters.arg(500'000) + " AS a", &caller);
    // An emoji takes two units, the first of them the last that the limit lets through.
    query("SELECT substr(" + letters.arg(25'000) + ", 2) || '😀' AS a", &caller);
    query("SELECT substr(" + letters.arg(25'000) + ", 3) || '😀' AS a", &caller);
    waitUntil([this] { return answers.size() == 3; });
    EXPECT_EQ(answers[0], QString("ab").repeated(25'000));
    EXPECT_EQ(answers[1], QString("ab").repeated(25'000).sliced(1));
    EXPECT_EQ(answers[2], QString("ab").repeated(25'000).sliced(2) + "😀");
}

TEST_F(DatabaseManagerTest, TheParksRowFillsTheOpenPark)
{
    serveDatabase(
        "CREATE TABLE parks AS SELECT 1 AS id, '123' AS reception_phonenumber, 'OTHER' AS food_supplier, "
        "NULL AS twitter, 2 AS restaurants, 1 AS delivery;\n");
    startInPark(1);
    const ParkData &park = *ParkManager::getInstance().activePark();
    waitUntil([&park] { return park.hasFoodContent(); });
    EXPECT_EQ(park.getPhoneNumber(), "123");
    EXPECT_EQ(park.getTwitter(), "");
    EXPECT_FALSE(park.hasRestaurantsButton());
    EXPECT_TRUE(park.hasDeliveryButton());
    EXPECT_TRUE(park.hasServiceLine());
}

TEST_F(DatabaseManagerTest, AReusedStatementIsPreparedOnceAndOthersForEachRequest)
{
    serveDatabase("CREATE TABLE parks (id INTEGER);\n"
                  "CREATE TABLE opening_hours (id INTEGER, start_time INTEGER, end_time INTEGER, location_id "
                  "INTEGER, assoc_restaurant_formula TEXT, type TEXT);\n"
                  "CREATE TABLE activities (id INTEGER, activity_id INTEGER, start_time INTEGER, end_time "
                  "INTEGER, type TEXT, title TEXT);\n"
                  "CREATE TABLE promotions (id INTEGER, week INTEGER, type TEXT, description TEXT);\n"
                  "CREATE TABLE restaurants (id INTEGER, name TEXT);\n"
                  "CREATE TABLE restaurants_tips (restaurant_id INTEGER);\n");
    startInPark();

    OpeninghoursManager &hours = OpeninghoursManager::getInstance();
    ActivitiesManager &activities = ActivitiesManager::getInstance();
    QObject caller;
    // Each is asked for twice; the pattern finds its statement among those that the connection holds.
    const QList<std::tuple<QString, bool, std::function<void()>>> requests{
        {R"(FROM opening_hours WHERE [^:]*:currentDate ORDER)", true,
         [&hours] { hours.loadOpeningHoursFromDatabase(); }},
        {":locationId", true, [&hours] { hours.loadOpeningHoursFromDatabaseByLocationId(3); }},
        {":openingHourId", true, [&hours] { hours.loadOpeningHourFromDatabase(4); }},
        {"opening_hours.*LIKE :restaurant AND", false,
         [&hours] { hours.loadRestaurantOpeningHoursFromDatabase("Trattoria"); }},
        {":dayDate", false, [&hours] { hours.loadOpeningHoursForDayFromDatabase("Trattoria", {}); }},
        {R"(FROM activities WHERE [^:]*:currentDate ORDER)", true,
         [&activities] { activities.loadActivitesFromDatabase(); }},
        {":nextDate", true, [&activities] { activities.loadActivitesFromDatabaseByActivityId(2); }},
        {"activities WHERE id = :activityId", true,
         [&activities] { activities.loadActivityFromDatabase(5); }},
        {"end_time > :now", false, [&activities] { activities.loadCurrentActivitiesFromDatabase(2); }},
        {"FROM promotions", true, [] { PromoManager::getInstance().loadCurrentPromoTextForType("a"); }},
        {"FROM restaurants WHERE name IS NOT", true,
         [&caller] { FoodManager::getInstance().getRestaurants(&caller); }},
        {"FROM restaurants_tips", false, [&caller] { FoodManager::getInstance().getTips(1, &caller); }},
    };
    for (const auto &[pattern, reused, request] : requests) {
        request();
        request();
    }

    // Answers come in order, so this one sees all the runs above.
    QMap<QString, int> held;
    DatabaseManager::getInstance().executeQuery(
        {"SELECT sql, run FROM sqlite_stmt"}, &caller,
        [&held](const SqlResult &result) {
            for (const SqlRow &row : result.rows)
                held.insert(row.text("sql"), row.integer("run"));
        },
        [](const SqlError &error) { ADD_FAILURE() << error.details.toStdString(); });
    waitUntil([&held] { return !held.isEmpty(); });

    for (const auto &[pattern, reused, request] : requests) {
        QList<int> runs;
        for (const auto &[sql, count] : held.asKeyValueRange()) {
            if (QRegularExpression(pattern).match(sql).hasMatch())
                runs << count;
        }
        EXPECT_EQ(runs, reused ? QList<int>{2} : QList<int>()) << describe(pattern);
    }
}

} // namespace
