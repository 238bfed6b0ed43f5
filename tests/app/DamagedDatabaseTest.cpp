/*
 * Feeds the app databases that are odd, incomplete or unusable and checks that it carries on.
 * Where the database still opens, the park starts and its sections are visited in turn. Where it
 * does not, the load must end in its alert, return to the park list and succeed on a later try,
 * once a good database can be fetched. The tests share the helpers of the fixture for both
 * outcomes.
 */
#include "core/MainTabs.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "support/ParkFixtures.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace ParkFixtures;

/// Every table with only the columns given.
QString everyTableHas(const QString &columns)
{
    // Only the table names are taken from Columns; their own columns are ignored. With "x, y" each
    // table becomes "CREATE TABLE name (x, y);".
    QString script;
    for (const auto &[table, unused] : Columns)
        script += QString("CREATE TABLE %1 (%2);\n").arg(table, columns);
    return script;
}

class DamagedDatabaseTest : public AppTestOnDevices {
protected:
    /// From the park list of a new guest: the load of the first park fails with its alert, which leads back.
    void loadTheFirstParkAndSeeItFail()
    {
        store(".QMLanguage", "en_US");
        start();
        tap("park1");
        seeTheLoadFail();
    }

    // Expects a load to be under way already, whether a tap or the start of the app set it off.
    void seeTheLoadFail()
    {
        waitFor(localized("PARKLOADING_DOWNLOAD_ERROR_MESSAGE"));
        tap("okButton");
        waitFor("parksList");
    }

    /// Starts in the park of that database and shows each section once.
    void visitEverySection(const QString &script)
    {
        // Callers loop over several scripts in one test, so the database cached for the last one
        // must go, or the new one might not be fetched.
        QDir(storagePath("cache")).removeRecursively();
        serveDatabase(script);
        startInPark();
        for (const int tab :
             {MainTabs::TABBARINDEX_MAP, MainTabs::TABBARINDEX_EATDRINK, MainTabs::TABBARINDEX_TIME,
              MainTabs::TABBARINXED_ACTIVITIES, MainTabs::TABBARINDEX_PARK, MainTabs::TABBARINDEX_DISCOUNT,
              MainTabs::TABBARINDEX_NEWS, MainTabs::TABBARINDEX_HOME}) {
            openTab(tab);
            // A schedule whose statement failed says that nothing is on, rather than loading for good.
            if (tab == MainTabs::TABBARINDEX_TIME || tab == MainTabs::TABBARINXED_ACTIVITIES)
                waitUntil([this] { return !sees("loadingText"); });
        }
        for (const char *foodScreen : {"restaurants", "supermarket", "delivery", "events"}) {
            // A tap on a food screen leaves the section's first page, so the section is opened
            // anew for each of them.
            openTab(MainTabs::TABBARINDEX_EATDRINK);
            // Damaged rows may leave a button out, which is no failure here.
            if (sees(foodScreen))
                tap(foodScreen);
            driver().settle();
        }
        // Reaching the home screen once more shows that the app still responds after the whole
        // round.
        openTab(MainTabs::TABBARINDEX_HOME);
        waitFor("ParkHomeView");
    }
};

RUN_ON_PHONE_AND_TABLET(DamagedDatabaseTest);

TEST_P(DamagedDatabaseTest, OddValuesInEveryColumnLeaveEverySectionWorking)
{
    for (const QString &value : OddValues) {
        SCOPED_TRACE(value.toStdString());
        visitEverySection(everyColumnHolds(value));
    }
}

TEST_P(DamagedDatabaseTest, MissingTablesAndColumnsLeaveEverySectionWorking)
{
    // From worst to mildest and back: no known table at all, tables with nothing but an id, and
    // tables that lack even that.
    for (const QString &script :
         {QString("CREATE TABLE unrelated (x);\n"), everyTableHas("id INTEGER"), everyTableHas("x, y")}) {
        SCOPED_TRACE(script.left(60).toStdString());
        visitEverySection(script);
    }
}

TEST_P(DamagedDatabaseTest, AViewFailsTheLoadAsItCouldRunWithoutEnd)
{
    // The count starts at 1 and only grows, so n = 0 never matches: a query on this view would
    // search on without returning a row.
    serveDatabase(
        "CREATE VIEW parks AS WITH RECURSIVE count(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM count) "
        "SELECT 1 AS id FROM count WHERE n = 0;\n");
    loadTheFirstParkAndSeeItFail();
}

TEST_P(DamagedDatabaseTest, ADatabaseBehindALinkIsNotOpenedAndTheNextLoadFetchesItAgain)
{
    startInPark();
    stop();
    const QTemporaryDir outside;
    const QString database = storagePath("cache/1/uk/db.sqlite");
    // The file moved away has just served a park, so its content is good and the link alone can
    // make the next load fail.
    ASSERT_TRUE(QFile::rename(database, outside.filePath("db.sqlite")));
    QFile::link(outside.filePath("db.sqlite"), database);
    start();
    // No tap comes before this: the app goes back to loading the park by itself when it starts.
    seeTheLoadFail();
    EXPECT_FALSE(QFile::exists(storagePath(".QMPark")));

    tap("park1");
    waitFor("ParkHomeView");
    // The fetched database has to replace the link, not be written through it to the file outside.
    EXPECT_FALSE(QFileInfo(database).isSymLink());
}

TEST_P(DamagedDatabaseTest, ADatabaseThatFailsToOpenIsFetchedAgainByTheNextLoad)
{
    // Under one hash, so that the package keeps its version.
    const auto package = [](const QString &script) {
        demo::PackageFile database = demo::PackageFile::of("db.sqlite", demo::buildDatabase(script));
        // With equal hashes the second package looks unchanged, so the good database arrives only
        // if the failed one is not kept as current.
        database.hash = "same";
        return demo::Package{.files = {database}};
    };
    servePackage(package("CREATE VIEW parks AS SELECT 1 AS id;\n"));
    loadTheFirstParkAndSeeItFail();

    // The same single row as before, now in a table instead of a view, so that difference alone
    // decides whether the load succeeds.
    servePackage(package("CREATE TABLE parks AS SELECT 1 AS id;\n"));
    tap("park1");
    waitFor("ParkHomeView");
}

TEST_P(DamagedDatabaseTest, ADatabaseThatArrivesEmptyFailsTheLoadAndIsFetchedAgain)
{
    // The request names the file in Base64, so the pattern is built the same way; status 204
    // answers without a body.
    server.route(".*/file/.*/" + QByteArray("db.sqlite").toBase64(), demo::Reply{.status = 204});
    loadTheFirstParkAndSeeItFail();

    // Takes away the route added last, so it must run before another is added; the database is
    // then served as usual.
    server.dropLastRoute();
    tap("park1");
    waitFor("ParkHomeView");
}

} // namespace
