/*
 * Compares what the opening-hours view shows on tab 3 with rows written into a served database. A
 * test fixes the zone and clock where it needs to, has serveRows() turn days relative to that
 * clock into timestamps, starts the park and taps the tab. shownColumns() waits for the loading to
 * end and flattens the columns to strings, so that grouping, order and titles are checked in one
 * comparison. The clock must be set before serveRows(), because the row dates are computed from
 * it.
 */
#include "views/openinghours/OpeningHoursView.h"

#include "managers/ScheduleFixture.h"
#include "managers/openinghours/OpeninghoursManager.h"
#include "views/ScheduleViews.h"
#include "views/openinghours/OpeningHoursList.h"

#include <QDir>

namespace {

class OpeningHoursViewTest : public ScheduleTest {
protected:
    /// Rows of type, title and day from today, from half past midnight on in the order given.
    void serveRows(const QList<std::tuple<const char *, const char *, int>> &rows)
    {
        QString script = "CREATE TABLE opening_hours (id INTEGER PRIMARY KEY, type TEXT, title TEXT, "
                         "start_time INTEGER, end_time INTEGER, location_id INTEGER);\n";
        // The hour runs on across days, so a start time depends on the row's place in the list:
        // the fifth row starts at 04:30 of its own day. A 25th row would ask for hour 24, which
        // QTime does not accept.
        int hour = 0;
        for (const auto &[type, title, day] : rows) {
            const QDateTime start(clock.now().date().addDays(day), {hour++, 30});
            // A null type becomes the bare SQL word NULL. Titles go in unescaped, so they must not
            // hold a single quote.
            script += QString("INSERT INTO opening_hours (type, title, start_time, end_time, location_id) "
                              "VALUES (%1, '%2', %3, %4, 1);\n")
                          .arg(type ? QString("'%1'").arg(type) : "NULL", title)
                          .arg(start.toSecsSinceEpoch())
                          .arg(start.addSecs(3600).toSecsSinceEpoch());
        }
        serveDatabase(script);
    }

    /// Each column as its title, then its rows, headers in brackets.
    QStringList shownColumns()
    {
        // The view is checked for null first, as this may run before the tab has built it; columns
        // read during loading could be incomplete.
        waitUntil([] {
            return sectionView<OpeningHoursView>(3) && !sectionView<OpeningHoursView>(3)->isLoading();
        });
        QStringList shown;
        for (const OpeningHoursList *column :
             dayColumns<OpeningHoursList>(*sectionView<OpeningHoursView>(3))) {
            QStringList rows{column->property("listTitle").toString()};
            for (const OpeningHoursData &row : column->rows())
                rows << (row.isHeader ? '[' + row.title + ' ' + row.formatedTime() + ']' : row.title);
            shown << rows.join(", ");
        }
        return shown;
    }
};

TEST_F(OpeningHoursViewTest, GroupsEachLocalDayByTypeUnderHeaders)
{
    // Just after midnight, when the day has not begun in UTC.
    useZone(EastOfUtc);
    clock.setNow(QDateTime({2027, 6, 16}, {0, 10}));
    serveRows({{"Pool", "pool", 0},
               {"Reception", "desk", 0},
               {"Reception", "bakery", 0},
               {"Shop", "shop", 0},
               {"Pool", "pool", 1},
               {nullptr, "untyped", 2},
               {nullptr, "untyped first", 3},
               {"Shop", "shop", 3}});
    startInPark();
    tap("tab3");

    // The 18th has just an untyped row, hence no header and an empty title, and its text starts
    // with the separator. On the 19th the untyped row stands above the first header.
    EXPECT_EQ(shownColumns(),
              QStringList(
                  {"Wednesday 16/06/27, [Pool Time], pool, [Reception Time], desk, bakery, [Shop Time], shop",
                   "Thursday 17/06/27, [Pool Time], pool", ", untyped",
                   "Saturday 19/06/27, untyped first, [Shop Time], shop"}));
    waitFor("Wednesday 16/06/27");
    EXPECT_FALSE(sees("loadingText"));
    EXPECT_FALSE(sees("notFoundText"));
}

TEST_F(OpeningHoursViewTest, AColumnShowsItsCaptionOnRequest)
{
    clock.setNow(QDateTime({2027, 6, 16}, {0, 10}));
    serveRows({{"Pool", "pool", 0}});
    startInPark(1, "de_DE");
    tap("tab3");
    const QRectF title = waitFor("Mittwoch 16/06/27").bounds;
    EXPECT_FALSE(sees("headerText"));

    OpeningHoursList *column = dayColumns<OpeningHoursList>(*sectionView<OpeningHoursView>(3)).first();
    column->setProperty("showHeaderText", true);
    const ScreenItem caption = waitFor("headerText");
    EXPECT_EQ(caption.text, "Öffnungszeiten");
    // The caption pushes the title down by less than the title's own height, and hiding it must
    // restore the exact old bounds.
    EXPECT_LT(caption.bounds.bottom(), waitFor("Mittwoch 16/06/27").bounds.bottom());
    EXPECT_LT(waitFor("Mittwoch 16/06/27").bounds.top(), title.bottom());
    column->setProperty("showHeaderText", false);
    EXPECT_FALSE(sees("headerText"));
    EXPECT_EQ(waitFor("Mittwoch 16/06/27").bounds, title);
}

TEST_F(OpeningHoursViewTest, SaysSoWhenNothingIsOpenFromTodayOn)
{
    serveRows({{"Pool", "yesterday", -1}});
    startInPark();
    tap("tab3");
    waitFor("notFoundText");
    EXPECT_EQ(shownColumns(), QStringList());
    EXPECT_FALSE(sees("loadingText"));
}

TEST_F(OpeningHoursViewTest, TakesOnlyItsOwnAnswer)
{
    // These rows belong to location 1, so taking the answer for location 99 would leave the view
    // empty.
    serveRows({{"Pool", "pool", 0}, {"Shop", "shop", 0}});
    startInPark();
    // Another section's request of the same kind is answered first.
    OpeninghoursManager::getInstance().loadOpeningHoursFromDatabaseByLocationId(99);
    tap("tab3");
    EXPECT_EQ(shownColumns(), QStringList{"Wednesday 16/06/27, [Pool Time], pool, [Shop Time], shop"});
}

TEST_F(OpeningHoursViewTest, AMissingTableOrColumnEndsTheLoadingAsNothingOpen)
{
    // A server's schema may lack the table, or the column that the statement filters on.
    for (const char *script :
         {"CREATE TABLE parks (id INTEGER);\n", "CREATE TABLE opening_hours (id INTEGER, title TEXT);\n"}) {
        SCOPED_TRACE(script);
        // Each pass needs its own schema, so nothing stored by the pass before may remain.
        QDir(storagePath("cache")).removeRecursively();
        serveDatabase(script);
        startInPark();
        tap("tab3");
        waitFor("notFoundText");
        // The text stops at "no such" to match both the missing table and the missing column.
        EXPECT_TRUE(log.contains("databaseQueryErrorHandler, error: 'no such"));
        EXPECT_FALSE(sees("loadingText"));
    }
}

} // namespace
