#include "core/MainTabs.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"

#include <QDir>

namespace {

/// Every column that the app reads, by table.
const QList<std::pair<QString, QStringList>> Columns{
    {"parks",
     {"id", "reception_phonenumber", "food_supplier", "twitter", "facebook", "restaurants", "delivery",
      "supermarkt", "events"}},
    {"opening_hours",
     {"id", "type", "title", "start_time", "end_time", "assoc_restaurant_formula", "location_id"}},
    {"activities",
     {"id", "activity_id", "type", "title", "age", "price", "location", "videopath", "start_time", "end_time",
      "description", "note"}},
    {"advertisements", {"image_source", "link_type", "link", "position"}},
    {"hotspots", {"id", "title", "content", "content_type", "content_id", "content_header_image"}},
    {"promotions", {"id", "type", "description", "week"}},
    {"restaurants",
     {"id", "name", "phonenumber", "email", "content", "reservation_content", "buttons", "extra_button",
      "content_source_id", "folder1_url", "folder2_url", "restaurant_header_images"}},
    {"restaurants_content",
     {"id", "restaurant_id", "type", "title", "html_content", "note_content", "phonenumber",
      "content_header_images"}},
    {"restaurants_tips", {"id", "restaurant_id", "content"}},
    {"food_promotions",
     {"id", "content_source_id", "summary_title", "summary", "content_title", "content", "note",
      "content_header_images", "restaurant_image"}},
    {"food_global_content", {"id", "name", "image", "content", "content_header_images"}},
};

/// Every table with two rows of `value` in each column. The park's own row keeps its id and its food
/// section, so that every section reads its tables.
QString everyColumnHolds(const QString &value)
{
    QString script;
    for (const auto &[table, columns] : Columns) {
        QStringList selected;
        for (const QString &column : columns)
            selected << value + " AS " + column;
        script +=
            QString("CREATE TABLE %1 AS SELECT %2 UNION ALL SELECT %2;\n").arg(table, selected.join(", "));
    }
    return script
           + "UPDATE parks SET id = 1, food_supplier = 'MERANDO', restaurants = 1, delivery = 1, "
             "supermarkt = 1, events = 1;\n"
             "UPDATE restaurants SET name = 'Supermarkt' WHERE rowid = 1;\n";
}

/// Every table with only the columns given.
QString everyTableHas(const QString &columns)
{
    QString script;
    for (const auto &[table, unused] : Columns)
        script += QString("CREATE TABLE %1 (%2);\n").arg(table, columns);
    return script;
}

class DamagedDatabaseTest : public AppTestOnDevices {
protected:
    /// Starts in the park of that database and shows each section once.
    void visitEverySection(const QString &script)
    {
        QDir(storagePath("cache")).removeRecursively();
        serveDatabase(script);
        startInPark();
        for (const int tab :
             {MainTabs::TABBARINDEX_MAP, MainTabs::TABBARINDEX_EATDRINK, MainTabs::TABBARINDEX_TIME,
              MainTabs::TABBARINXED_ACTIVITIES, MainTabs::TABBARINDEX_PARK, MainTabs::TABBARINDEX_DISCOUNT,
              MainTabs::TABBARINDEX_NEWS, MainTabs::TABBARINDEX_HOME})
            openTab(tab);
        for (const char *foodScreen : {"restaurants", "supermarket"}) {
            openTab(MainTabs::TABBARINDEX_EATDRINK);
            if (sees(foodScreen))
                tap(foodScreen);
            driver().settle();
        }
        openTab(MainTabs::TABBARINDEX_HOME);
        waitFor("ParkHomeView");
    }
};

RUN_ON_PHONE_AND_TABLET(DamagedDatabaseTest);

TEST_P(DamagedDatabaseTest, OddValuesInEveryColumnLeaveEverySectionWorking)
{
    for (const QString &value :
         {QString("NULL"), QString("'x'"), QString("x'00ff'"), QString("''"), QString("-1"),
          QString("9223372036854775807"), QString("-1.5e308"), QString("'<b>' || char(0) || '</b>'"),
          QString("'%''); DROP TABLE parks; --'"),
          QString("replace(hex(zeroblob(200000)), '00', 'long ')")}) {
        SCOPED_TRACE(value.toStdString());
        visitEverySection(everyColumnHolds(value));
    }
}

TEST_P(DamagedDatabaseTest, MissingTablesAndColumnsLeaveEverySectionWorking)
{
    for (const QString &script :
         {QString("CREATE TABLE unrelated (x);\n"), everyTableHas("id INTEGER"), everyTableHas("x, y")}) {
        SCOPED_TRACE(script.left(60).toStdString());
        visitEverySection(script);
    }
}

TEST_P(DamagedDatabaseTest, AViewFailsTheLoadAsItCouldRunWithoutEnd)
{
    serveDatabase(
        "CREATE VIEW parks AS WITH RECURSIVE count(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM count) "
        "SELECT 1 AS id FROM count WHERE n = 0;\n");
    store(".QMLanguage", "en_US");
    start();
    tap("park1");
    waitFor(localized("PARKLOADING_DOWNLOAD_ERROR_MESSAGE"));
    tap("okButton");
    EXPECT_TRUE(sees("parksList"));
}

} // namespace
