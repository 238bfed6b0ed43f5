#include "managers/database/DatabaseManager.h"

#include "managers/park/ParkManager.h"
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

} // namespace
