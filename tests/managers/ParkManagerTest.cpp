/*
 * Checks that one park at most is open, and that data arriving for a park is applied only while
 * that park is open. Opening, closing and food supplier changes are counted through their signals,
 * so a call without effect shows as an unchanged count. Restoring a park by id is checked against
 * the configured list.
 */
#include "managers/park/ParkManager.h"

#include "demoserver/Package.h"
#include "managers/database/DatabaseManager.h"
#include "support/AppTest.h"

namespace {

class ParkManagerTest : public AppTest {
protected:
    void SetUp() override
    {
        store(".QMFirstRun", "1");
        start();
    }
};

TEST_F(ParkManagerTest, OneParkIsOpenAtATime)
{
    ParkManager &parks = ParkManager::getInstance();
    int opened = 0;
    QObject::connect(&parks, &ParkManager::parkOpened, [&opened] { ++opened; });
    parks.openPark(3, "Three");
    // Ignored while park 3 is open: no signal, and name and stored id stay those of the first.
    parks.openPark(4, "Four");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(parks.activePark()->getParkName(), "Three");
    // The id is kept as four bytes with the highest first.
    EXPECT_EQ(stored(".QMPark").toHex(), "00000003");

    int closed = 0;
    QObject::connect(&parks, &ParkManager::parkClosed, [&closed] { ++closed; });
    parks.closeActivePark();
    // With no park open this does nothing, so one closing is counted.
    parks.closeActivePark();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(parks.activePark(), nullptr);
}

TEST_F(ParkManagerTest, ARowThatComesAfterItsParkClosedIsLoggedAndGoesNowhere)
{
    // Makes a table with the single row that park 3 will ask for.
    store("db.sqlite",
          demo::buildDatabase("CREATE TABLE parks AS SELECT 3 AS id, '123' AS reception_phonenumber;"));
    ParkManager &parks = ParkManager::getInstance();
    DatabaseManager &database = DatabaseManager::getInstance();
    const QString warning =
        "selectParkDetailsCompleteHandler, Can NOT load park details from database. There is "
        "no open park to apply the data to.";
    // The log keeps its text across both rounds, so the round without the warning has to run
    // first.
    for (const bool closeAtOnce : {false, true}) {
        parks.openPark(3, "Three");
        // Used only in the round where the park is still open; after closing, the pointer must not
        // be read.
        const ParkData *park = parks.activePark();
        bool opened = false;
        const QObject scope;
        // Heard after the park manager has asked for the row.
        QObject::connect(&database, &DatabaseManager::databaseOpened, &scope, [&] {
            opened = true;
            if (closeAtOnce)
                parks.closeActivePark();
        });
        database.openDatabase(storagePath("db.sqlite"));
        waitUntil([&opened] { return opened; });
        if (!closeAtOnce) {
            waitUntil([park] { return park->getPhoneNumber() == "123"; });
            parks.closeActivePark();
        }
        // Gives a row that is still on its way the time to arrive, so that the warning is either
        // written by now or not at all.
        driver().settle();
        EXPECT_EQ(log.contains(warning), closeAtOnce);
    }
}

TEST_F(ParkManagerTest, OnlyConfiguredParksCanBeRestored)
{
    const ParkConfig config = ParkManager::getParkConfigXML();
    const ConfiguredPark &last = config.last().parks.last();
    EXPECT_EQ(ParkManager::createParkDataWithConfigAndParkId(last.id)->getParkName(), last.name);
    // No configured park has this id, so there is no object to return.
    EXPECT_EQ(ParkManager::createParkDataWithConfigAndParkId(16), nullptr);
}

TEST_F(ParkManagerTest, OnlyAnotherFoodSupplierIsAnnounced)
{
    ParkData park(1, "One");
    int changes = 0;
    QObject::connect(&park, &ParkData::foodSupplierChanged, [&changes] { ++changes; });
    // Each row gives the supplier, whether the park then has food, and the signals counted so far.
    // "NONE" on a new park changes nothing, so the count stays 0. The repeated name keeps it at 2,
    // and the empty one takes the supplier away, which is a change and makes 3.
    const QList<std::tuple<QString, bool, int>> suppliers{
        {"NONE", false, 0}, {"OTHER", true, 1}, {"MERANDO", true, 2}, {"MERANDO", true, 2}, {"", false, 3}};
    for (const auto &[supplier, hasFood, announced] : suppliers) {
        park.applyParkDetails({.foodSupplier = supplier});
        EXPECT_EQ(park.hasFoodContent(), hasFood) << describe(supplier);
        EXPECT_EQ(changes, announced) << describe(supplier);
    }
}

} // namespace
