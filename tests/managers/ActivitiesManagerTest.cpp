/*
 * Serves a hand-written activities table to the app as its park database and checks which rows the
 * manager's queries bring back and how the page for one activity is filled in. Each test joins the
 * table's script with rows and hands it to serveDatabase before startInPark, then starts a load
 * and waits for the signal that carries the answer. Answers are compared by title, so the titles
 * in the rows name the cases they stand for. Row times are reckoned from the test clock, so its
 * moment decides what counts as past, running or to come.
 */
#include "managers/activities/ActivitiesManager.h"

#include "managers/ScheduleFixture.h"

namespace {

class ActivitiesManagerTest : public ScheduleTest {
protected:
    static constexpr auto Table =
        "CREATE TABLE activities (id INTEGER PRIMARY KEY, activity_id INTEGER, "
        "type TEXT, title TEXT, age TEXT, price TEXT, location TEXT, videopath TEXT, "
        "start_time INTEGER, end_time INTEGER, description TEXT, note TEXT);\n";

    /// activity_id, title, start and end; the other columns are those of a plain activity.
    static QString row(int activityId, const QString &title, const QDateTime &start, const QDateTime &end)
    {
        // The id is left out, so SQLite numbers the rows itself, while activity_id may repeat:
        // each row is one occurrence of that activity. videopath, description and note stay NULL.
        // The title goes into the SQL as it is, so it must hold no single quote and no marker such
        // as %3, which the next arg would fill.
        return QString("INSERT INTO activities (activity_id, type, title, age, price, location, start_time, "
                       "end_time) VALUES (%1, 'Sport', '%2', '8+', 'Free', 'Field', %3, %4);\n")
            .arg(activityId)
            .arg(title)
            .arg(start.toSecsSinceEpoch())
            .arg(end.toSecsSinceEpoch());
    }

    static ActivitiesManager &manager() { return ActivitiesManager::getInstance(); }

    ActivitiesEvent answer(void (ActivitiesManager::*signal)(const ActivitiesEvent &),
                           const std::function<RequestId()> &request)
    {
        // The load is handed on as a function and not as an id, so nothing is requested before
        // answerTo runs.
        return answerTo(manager(), signal, request);
    }

    static QStringList titles(const ActivitiesEvent &event)
    {
        QStringList shown;
        for (const ActivityData &data : event.activities)
            shown << data.title;
        return shown;
    }

    static bool sortedByStart(const ActivitiesEvent &event)
    {
        // Equal start times count as sorted, and so does an empty list, so callers check the size
        // as well.
        return std::ranges::is_sorted(event.activities, {}, &ActivityData::startTime);
    }
};

TEST_F(ActivitiesManagerTest, ListsFromTodayAndTheOccurrencesOfTheComingWeekIntoTheNextMonth)
{
    // At 00:20 in a zone more than twenty minutes east of UTC, the UTC date is still 25 June, so a
    // query that took its day from UTC would start a day early. Seven days on is 3 July, which
    // takes the week over the end of the month.
    useZone(EastOfUtc);
    const QDateTime now({2027, 6, 26}, {0, 20});
    clock.setNow(now);
    const auto day = [&now](int days, int hour) { return QDateTime(now.date().addDays(days), {hour, 0}); };
    // The rows go in out of order, so the sorting must come from the query. "seventh day" ends at
    // 23:30 on the last day that counts, and "eighth day" begins at the first moment after it.
    serveDatabase(Table + row(7, "yesterday", day(-1, 10), day(-1, 11))
                  + row(7, "eighth day", day(8, 0), day(8, 1))
                  + row(7, "seventh day", day(7, 23), day(7, 23).addSecs(1800))
                  + row(8, "other activity", day(1, 9), day(1, 10)) + row(7, "today", day(0, 0), day(0, 1)));
    startInPark();

    QStringList week;
    RequestId weekRequest = RequestId::None;
    const QObject scope;
    QObject::connect(&manager(), &ActivitiesManager::allActivitesLoaded, &scope,
                     [&](const ActivitiesEvent &event) {
                         // Both loads answer through this signal, and the id tells them apart. The
                         // handler reads weekRequest when the answer comes, so the load must have
                         // returned its id by then.
                         if (event.requestId == weekRequest)
                             week = titles(event);
                     });
    weekRequest = manager().loadActivitesFromDatabaseByActivityId(7);
    const auto all =
        answer(&ActivitiesManager::allActivitesLoaded, [] { return manager().loadActivitesFromDatabase(); });
    waitUntil([&week] { return !week.isEmpty(); });

    // "today" began before the clock's moment and is still listed, because the list starts with
    // the day and not with the hour. Without an activity id there is no upper bound, so the eighth
    // day shows here but not in the week.
    EXPECT_EQ(titles(all), QStringList({"today", "other activity", "seventh day", "eighth day"}));
    EXPECT_EQ(week, QStringList({"today", "seventh day"}));
    EXPECT_EQ(all.activities[0].age, "8+");
    EXPECT_EQ(all.activities[0].splittedTimeArray().openTime, "00.00");
}

TEST_F(ActivitiesManagerTest, TheHomeQueriesPickFromWhatRunsNowAndFromTheEarliestDates)
{
    const QDateTime now = clock.now();
    QString script = Table;
    for (int minutes : {60, 50, 40, 30, 20})
        script += row(1, QString("running %1").arg(minutes), now.addSecs(-minutes * 60), now.addSecs(3600));
    // "ended" stops exactly now and "starting now" begins exactly now: a start at this moment
    // counts as running and as next, an end at this moment no longer counts.
    script += row(2, "ended", now.addSecs(-3600), now) + row(3, "starting now", now, now.addSecs(3600))
              + row(4, "later today", now.addSecs(7200), now.addSecs(9000));
    for (int hour : {9, 11, 13, 15})
        script += row(5, QString("tomorrow %1").arg(hour), QDateTime(now.date().addDays(1), {hour, 0}),
                      QDateTime(now.date().addDays(1), {hour + 1, 0}));
    serveDatabase(script);
    startInPark();
    // The rows at the boundary hold for exactly this moment, so the clock is put back to it once
    // the app has started.
    clock.setNow(now);

    const auto current = [this](int limit) {
        return answer(&ActivitiesManager::currentActivitiesLoaded,
                      [limit] { return manager().loadCurrentActivitiesFromDatabase(limit); });
    };
    const auto next = [this](int limit) {
        return answer(&ActivitiesManager::nextActivitiesLoaded,
                      [limit] { return manager().loadNextActivitiesFromDatabase(limit); });
    };
    // A limit of 0 means no limit.
    EXPECT_EQ(titles(current(0)), QStringList({"running 60", "running 50", "running 40", "running 30",
                                               "running 20", "starting now"}));
    // Which three of the six running rows come back is left open, so the draw is repeated and
    // checked for its size, its order and the absence of the ended row.
    for (int draw = 0; draw < 5; ++draw) {
        const ActivitiesEvent three = current(3);
        EXPECT_EQ(three.activities.size(), 3);
        EXPECT_TRUE(sortedByStart(three));
        EXPECT_FALSE(titles(three).contains("ended"));

        const QStringList picked = titles(next(3));
        ASSERT_EQ(picked.size(), 3);
        // The two rows of today are the earliest and are both taken. One place remains for the
        // four rows of tomorrow, so any of their titles will do.
        EXPECT_EQ(picked.mid(0, 2), QStringList({"starting now", "later today"}));
        EXPECT_TRUE(picked[2].startsWith("tomorrow"));
    }
    // value(0) gives a default entry for an empty list, which the title check then catches.
    const ActivityData running = current(1).activities.value(0);
    EXPECT_FALSE(running.title.isEmpty());
    EXPECT_TRUE(running.age.isNull()) << "the home queries read only id, title and times";
}

TEST_F(ActivitiesManagerTest, ThePageEscapesPlainValuesKeepsMarkupAndHidesAnEmptyNote)
{
    const QDateTime now = clock.now();
    // This table lacks the description and note columns, and the load must still give the
    // activity, with a null description.
    serveDatabase(
        QString("CREATE TABLE activities (id INTEGER PRIMARY KEY, activity_id INTEGER, type TEXT, "
                "title TEXT, age TEXT, price TEXT, location TEXT, videopath TEXT, start_time INTEGER, "
                "end_time INTEGER);\n")
        + row(1, "Archery", now, now.addSecs(5400)));
    startInPark();
    clock.setNow(now);

    const ActivityData plain = answer(&ActivitiesManager::oneActivityLoaded, [] {
                                   return manager().loadActivityFromDatabase(1);
                               }).activities.value(0);
    EXPECT_TRUE(plain.description.isNull());
    const QString page = ActivitiesManager::getFormatedHTMLDescriptionForItem(plain);
    EXPECT_TRUE(page.contains("<p></p>"));
    EXPECT_TRUE(page.contains(R"(<div class="note" style="display:none;">)"));
    // 5400 seconds are 90 minutes, so 14.10 leads to 15.40.
    EXPECT_TRUE(page.contains("<td>14.10 - 15.40</td>"));
    EXPECT_TRUE(page.contains("Time:"));
    EXPECT_TRUE(page.contains("script-src 'none'"));
    EXPECT_FALSE(page.contains("[ACT_"));

    // These values look like placeholders themselves. Were the page filled by one replacement
    // after another, the title would land inside the type; each value must come out as it went in.
    // Type and title are escaped, description and note keep their markup.
    ActivityData marked = plain;
    marked.type = "<b>[ACT_TITLE]</b>";
    marked.title = "Kids & [ACT_AGE]";
    marked.description = "Bring <i>boots</i>";
    marked.note = "<b>Sign up</b>";
    const QString filled = ActivitiesManager::getFormatedHTMLDescriptionForItem(marked);
    EXPECT_TRUE(filled.contains(
        R"(&lt;b&gt;[ACT_TITLE]&lt;/b&gt;:&nbsp;</span><span class="title">Kids &amp; [ACT_AGE]<)"));
    EXPECT_TRUE(filled.contains("<td>8+</td>"));
    EXPECT_TRUE(filled.contains("<p>Bring <i>boots</i></p>"));
    EXPECT_TRUE(filled.contains(R"(<div class="note" style=""><b>Sign up</b></div>)"));
}

} // namespace
