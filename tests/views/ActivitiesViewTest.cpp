/*
 * Drives the activities section through taps and drags, and checks which details open, what their
 * web page may do and how they close again. A test serves a small database, starts the app in a
 * park, opens the tab and then waits for the details by title. The content has to be served before
 * the start. Phones show the details as a screen and tablets as a window, so several checks branch
 * on onPhone(). Page tests place links at fixed spots, tap them by coordinates and compare the
 * addresses the device was asked to open.
 */
#include "views/activities/ActivitiesView.h"

#include "components/buttons/CustomCalloutButton.h"
#include "core/QMConstants.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Density.h"
#include "views/ScheduleViews.h"
#include "views/activities/ActivitiesList.h"
#include "views/activities/ActivityDetailsPopupContent.h"

namespace {

class ActivitiesViewTest : public AppTestOnDevices {
protected:
    /// Archery with a film and a note, then bingo; both today.
    void serveActivities(const QString &archeryDescription = "Bring <b>boots</b>",
                         const QString &archeryNote = "Sign up first")
    {
        // Builds one INSERT. The video brings its own quotes, so that NULL stays an SQL null and
        // does not become text. Description and note go in with a single arg() call, which keeps a
        // percent sign in the first from being taken for the place of the second. Neither is
        // escaped: a single quote in them would end the SQL text.
        const auto row = [&](int id, const char *title, const char *video, int hour) {
            const QDateTime start(clock.now().date(), {hour, 0});
            return QString(
                       "INSERT INTO activities VALUES (%1, %1, 'Sport', '%2', '8+', 'Free', 'Field', %3, %4, "
                       "%5, '%6', '%7');\n")
                .arg(id)
                .arg(title, video)
                .arg(start.toSecsSinceEpoch())
                .arg(start.addSecs(3600).toSecsSinceEpoch())
                .arg(id == 1 ? archeryDescription : "Bring <b>boots</b>",
                     id == 1 ? archeryNote : "Sign up first");
        };
        serveDatabase("CREATE TABLE parks (id INTEGER, reception_phonenumber TEXT);\n"
                      "INSERT INTO parks VALUES (1, '+31 20 555 0100'), (2, '+31 20 555 0200');\n"
                      "CREATE TABLE activities (id INTEGER PRIMARY KEY, activity_id INTEGER, type TEXT, "
                      "title TEXT, age TEXT, price TEXT, location TEXT, videopath TEXT, start_time INTEGER, "
                      "end_time INTEGER, description TEXT, note TEXT);\n"
                      + row(1, "Archery", "'lakeside.webm'", 15) + row(2, "Bingo", "NULL", 20));
    }

    static ActivitiesView *view() { return sectionView<ActivitiesView>(MainTabs::TABBARINXED_ACTIVITIES); }
    static ActivityDetailsPopupContent *details()
    {
        // Null while no details are open, which closeDetails() and several tests wait for.
        return itemNamed<ActivityDetailsPopupContent>("activityDetails");
    }

    void openActivities()
    {
        startInPark();
        tap("tab4");
        waitFor("activityHeader");
    }

    /// Waits until the page of that activity has loaded.
    void waitForDetailsOf(const QString &title)
    {
        waitFor("activityPage");
        ASSERT_TRUE(details());
        EXPECT_EQ(details()->data().title, title);
    }

    /// A link of the page at a place of its own, in the page's pixels.
    static QString linkAt(const QString &address, QPoint place, const QString &text = "link")
    {
        // The fixed position keeps a link at its spot whatever else the page holds, so tapPage()
        // can find it from the same place. The address is escaped for HTML, the text is not.
        return QString(
                   R"(<a href="%1" style="position:fixed; display:block; left:%2px; top:%3px; width:%4px; )"
                   R"(height:%5px">%6</a>)")
            .arg(address.toHtmlEscaped())
            .arg(place.x())
            .arg(place.y())
            .arg(LinkSize.width())
            .arg(LinkSize.height())
            .arg(text);
    }

    /// Taps the page at that place of its own.
    void tapPage(QPoint place)
    {
        // Aims at the middle of a link. For the place (0, 50) that is (50, 62) in page pixels; at
        // a scale factor of 2 the tap lands 100 by 124 screen pixels from the corner of the web
        // view.
        const QPointF middle = place + QPointF(LinkSize.width(), LinkSize.height()) / 2;
        driver().tap(waitFor("webViewArea").visibleBounds.topLeft()
                     + middle * Density::current().scaleFactor);
    }

    /// Taps those places in turn, at a finger's pace, until the condition holds: the view takes taps some
    /// time after the page is shown, and a flood of taps would only queue up in it.
    void tapPageUntil(std::initializer_list<QPoint> places, const std::function<bool()> &condition)
    {
        // Each round taps all places and then gives the condition a second to come true. One call
        // may therefore tap a link more than once, so callers cannot expect an exact number of
        // openings from it.
        waitUntil([&] {
            for (const QPoint place : places)
                tapPage(place);
            return Driver::waitUntil(condition, 1s);
        });
    }

    void tapUntilOpened(QPoint place, const QString &address)
    {
        // An opening from before satisfies this as well. To prove that a further tap went through,
        // compare the number of addresses instead, as the test of the refused links does.
        tapPageUntil({place}, [&] { return device().openedAddresses().contains(address); });
    }

    /// The address of what the page's web view shows.
    static QUrl shownPage()
    {
        // Looks for the engine by its class name, among the child items of everything below the
        // details. Without one the result is an empty URL, whose scheme differs from "data", so
        // the checks on the scheme fail.
        for (auto *view : details()->findChildren<QQuickItem *>()) {
            for (QQuickItem *engine : view->childItems()) {
                if (engine->inherits("QQuickWebEngineView"))
                    return engine->property("url").toUrl();
            }
        }
        return {};
    }

    // Shared by linkAt() and tapPage(), which must agree on it for a tap to hit the middle of a
    // link.
    static constexpr QSize LinkSize{100, 24};

    void closeDetails()
    {
        if (onPhone())
            pressBack();
        else
            tap("closeButton");
        // Closing may take a while, so the next step waits until the details are really gone.
        waitUntil([] { return details() == nullptr; });
    }
};

RUN_ON_PHONE_AND_TABLET(ActivitiesViewTest);

TEST_P(ActivitiesViewTest, ATappedActivityOpensItsPageOneAtATime)
{
    serveActivities();
    openActivities();
    tap("activityHeader");
    EXPECT_FALSE(sees("activityDetails")) << "a header opens nothing";

    // The header before this opened nothing, so the details that appear now come from this tap.
    tap("activity1");
    waitForDetailsOf("Archery");
    ASSERT_TRUE(details());
    ASSERT_TRUE(view());
    EXPECT_TRUE(details()->page().contains("Bring <b>boots</b>"));
    // A phone switches the callout buttons off while the details are open; on a tablet they stay
    // enabled.
    EXPECT_EQ(CustomCalloutButton::callOutButtonsEnabled(), !onPhone());
    if (onPhone()) {
        // The section has nothing of its own to close on a phone, so it leaves Back to others.
        EXPECT_FALSE(view()->goBackWhenPossible()) << "a phone pushes the page as a screen of its own";
    } else {
        // Asks for a second window while the first is open. The request is refused with a log
        // message, so a single step back is enough to leave no details.
        view()->createActivityDetailsWindowWithItem(details()->data());
        EXPECT_TRUE(log.contains("can't create details window (there is still one open)"));
        EXPECT_TRUE(view()->goBackWhenPossible());
        waitUntil([] { return details() == nullptr; });
        tap("activity1");
        waitForDetailsOf("Archery");
    }
    closeDetails();
    EXPECT_TRUE(CustomCalloutButton::callOutButtonsEnabled());
    EXPECT_FALSE(PopupManager::hasOpenPopups());

    // A closed activity must open again; state left over from the first visit would block it here.
    tap("activity1");
    waitForDetailsOf("Archery");
}

TEST_P(ActivitiesViewTest, ADragThatNothingFollowsOpensNoActivity)
{
    serveActivities();
    openActivities();
    // One day: the columns cannot page, and the day's three rows do not scroll.
    const QPointF row = waitFor("activity1").visibleBounds.center();
    // A finger may tremble by 10 design units and still tap.
    const qreal beyondSlop = dp(11);
    // Tries long drags along both axes, then drags of 11 units, just past what still counts as a
    // tap.
    for (const QPointF &way : {QPointF(dp(120), 0), QPointF(-dp(120), 0), QPointF(0, dp(60)),
                               QPointF(beyondSlop, 0), QPointF(0, -beyondSlop)}) {
        driver().drag(row, row + way);
        EXPECT_FALSE(sees("activityDetails")) << way.x() << ", " << way.y();
    }
    // Nine units stay below the limit, so this drag counts as a tap. It comes last because it
    // opens the details, which the checks in the loop must not find.
    driver().drag(row, row + QPointF(dp(9), 0));
    waitForDetailsOf("Archery");
}

TEST_P(ActivitiesViewTest, ATapOnAWebLinkOpensItOnceInTheSystemAndNothingElseLeavesThePage)
{
    const QStringList refused{"javascript:alert(document.cookie)",
                              "file:///etc/passwd",
                              "intent://scan/#Intent;scheme=zxing;end",
                              "content://contacts/people/1",
                              "tel:+31205550100",
                              "mailto:guest@example.com",
                              "relative.html",
                              "/activities/more.html",
                              "about:blank",
                              "data:text/html,elsewhere",
                              "GO_TO_MAP"};
    // Three columns of links, small enough for a tablet's window.
    const auto place = [](qsizetype index) {
        // Cells are 108 by 32 page pixels, the link plus a gap of 8. Index 4 lands in column 1 of
        // row 1, at (108, 32).
        return QPoint(index % 3 * (LinkSize.width() + 8), index / 3 * (LinkSize.height() + 8));
    };
    // Place 0 holds a link that does open. It serves as the probe which shows that the page still
    // takes taps, and the refused links follow from place 1 on.
    QString page = linkAt("https://example.org/first", place(0));
    for (qsizetype index = 0; index < refused.size(); ++index)
        page += linkAt(refused[index], place(index + 1));
    // A link for a window of its own opens in the system all the same.
    page +=
        linkAt("http://example.org/last", place(refused.size() + 1)).replace("<a ", R"(<a target="_blank" )");
    serveActivities(page);
    openActivities();
    tap("activity1");
    waitForDetailsOf("Archery");

    // Until this link has opened, the page may not take taps yet, and a refused link would pass
    // merely because its tap got lost.
    tapUntilOpened(place(0), "https://example.org/first");
    for (qsizetype index = 1; index <= refused.size(); ++index) {
        // One tap is enough here, since the page is known to be taking them.
        tapPage(place(index));
        // The page is there after each, and takes the next tap.
        const qsizetype before = device().openedAddresses().size();
        // The probe's address is in the list already, so only a growing number proves that a new
        // tap went through after the refused one.
        tapPageUntil({place(0)}, [&] { return device().openedAddresses().size() > before; });
        // The scheme would change if the link had moved the view to another page.
        EXPECT_EQ(shownPage().scheme(), "data") << describe(refused[index - 1]);
    }
    // The probe may have opened any number of times, so the check is that nothing else stands in
    // the list.
    EXPECT_EQ(device().openedAddresses().filter("https://example.org/first").size(),
              device().openedAddresses().size());

    // Taps before may still be on their way to the page, so only the link of a window counts here.
    const QString last = "http://example.org/last";
    // Tapped exactly once and not repeated until it works, because the number of openings is
    // checked below.
    tapPage(place(refused.size() + 1));
    waitUntil([&] { return device().openedAddresses().contains(last); });
    // A tap after it goes through too, and by then a second opening of that link would have come.
    const qsizetype opened = device().openedAddresses().indexOf(last);
    // Searches for the probe behind the position of the last link. indexOf() gives -1 while there
    // is none, which is not greater than that position, so the tapping goes on.
    tapPageUntil({place(0)}, [&] {
        return device().openedAddresses().indexOf("https://example.org/first", opened) > opened;
    });
    EXPECT_EQ(device().openedAddresses().count(last), 1) << "once a tap";
    EXPECT_EQ(shownPage().scheme(), "data") << "the activity's own page, loaded from its text";
}

TEST_P(ActivitiesViewTest, ARefreshInThePageOpensNothingAndFetchesNothing)
{
    // A delay of zero makes the page leave for the address as soon as it has loaded.
    const QString refresh = R"(<meta http-equiv="refresh" content="0; url=%1">)";
    // A harmless link below the refresh; once it opens, the page has loaded and still works.
    const QString sync = linkAt("https://example.org/sync", {0, 50});
    // The refresh stands in the description in the first pairs and in the note in the last one, as
    // both texts end up in the page. That last one points at the test server, which would record a
    // fetch.
    for (const auto &[description, note] :
         {std::pair{refresh.arg("tel:+31205550100") + sync, QString("Sign up first")},
          std::pair{refresh.arg("file:///etc/passwd") + sync, QString("Sign up first")},
          std::pair{refresh.arg("intent://scan/#Intent;end") + sync, QString("Sign up first")},
          std::pair{sync, refresh.arg(server.origin() + "/refresh")}}) {
        // Each page is new content, which a stored park would offer as an update.
        stop();
        // Runs after stop(), so that the app is not running while its storage disappears.
        ASSERT_TRUE(QDir(storagePath()).removeRecursively());
        serveActivities(description, note);
        openActivities();
        tap("activity1");
        waitForDetailsOf("Archery");
        // The refresh is due at once; by the time a tap has gone through, it has had its chance.
        tapUntilOpened({0, 50}, "https://example.org/sync");
        // Every address has to be the link's own, however many taps it took. None of the refresh
        // addresses contains "sync", so one that got through would make the two sizes differ.
        EXPECT_EQ(device().openedAddresses().filter("sync").size(), device().openedAddresses().size())
            << describe(description + note);
        EXPECT_EQ(shownPage().scheme(), "data");
    }
    // Looks at the requests after all rounds, since the server keeps its record while the app
    // restarts.
    EXPECT_TRUE(server.requests("/refresh").isEmpty());
}

TEST_P(ActivitiesViewTest, AFormInThePageSendsNothing)
{
    // The form posts to the test server, so a submission would show up among its requests. The
    // button covers 0 to 200 across and 50 to 110 down in page pixels.
    const QString form = QString(R"(<form action="%1/steal" method="post">)"
                                 R"(<input type="hidden" name="secret" value="cottage 12">)"
                                 R"(<button type="submit" style="position:fixed; left:0; top:50px; )"
                                 R"(width:200px; height:60px">Send</button></form>)")
                             .arg(server.origin());
    // The link starts at 150, below the button, so the taps on the two cannot hit each other.
    serveActivities(form + linkAt("https://example.org/sync", {0, 150}));
    openActivities();
    tap("activity1");
    waitForDetailsOf("Archery");
    // The view takes the tap on the button before the one on the link.
    tapPageUntil({{30, 65}, {0, 150}},
                 [this] { return device().openedAddresses().contains("https://example.org/sync"); });
    // Taps on the button must not have opened anything in the system either.
    EXPECT_EQ(device().openedAddresses().filter("sync").size(), device().openedAddresses().size());
    EXPECT_TRUE(server.requests("/steal").isEmpty());
    EXPECT_EQ(shownPage().scheme(), "data");
}

TEST_P(ActivitiesViewTest, CaptionsTimesAgesAndPricesTakeOneLineInEveryLanguage)
{
    for (const int dpi : {160, 480}) {
        for (const char *locale : {"nl_NL", "fr_FR", "de_DE"}) {
            options.dpi = dpi;
            // Served again in each round, before the start that reads it.
            serveActivities();
            startInPark(1, locale);
            tap("tab4");
            for (const char *rowName : {"activityHeader", "activity1"}) {
                const QList<QQuickItem *> labels = waitFor(rowName).item->childItems();
                // Time, age and price stand between the title and the location.
                for (QQuickItem *label : labels.mid(labels.size() - 4, 3)) {
                    EXPECT_EQ(label->property("lineCount").toInt(), 1)
                        << locale << " " << dpi << " " << rowName;
                    // A text that was cut off also has one line, so the line count alone would not
                    // show that the caption fits.
                    EXPECT_FALSE(label->property("truncated").toBool())
                        << label->property("text").toString().toStdString() << ", " << locale << " " << dpi;
                }
            }
        }
    }
}

TEST_P(ActivitiesViewTest, LeavingTheSectionPutsThePageAwayUntilTheGuestComesBack)
{
    if (!onPhone())
        GTEST_SKIP() << "a tablet's window keeps the other tabs from being chosen";
    serveActivities();
    openActivities();
    tap("activity1");
    waitForDetailsOf("Archery");

    tap("tab3");
    // The details still exist here but are out of sight, hence a check on the page and not on
    // null.
    EXPECT_FALSE(details()->isPageShown());
    EXPECT_TRUE(CustomCalloutButton::callOutButtonsEnabled()) << "the other sections keep their menus";
    tap("tab4");
    // The same details come back without another tap on the row.
    waitForDetailsOf("Archery");
    EXPECT_FALSE(CustomCalloutButton::callOutButtonsEnabled());
}

TEST_P(ActivitiesViewTest, TheButtonsPlayTheFilmAndCallTheReception)
{
    serveActivities();
    openActivities();
    // Bingo has NULL as its video, so the film button must be missing.
    tap("activity2");
    waitForDetailsOf("Bingo");
    EXPECT_FALSE(sees("videoButton"));
    EXPECT_TRUE(sees("footnote")) << "the first park has a service line";
    closeDetails();

    tap("activity1");
    waitForDetailsOf("Archery");
    tap("videoButton");
    waitFor("viewerPage");
    // The stored path is only a file name; the stream's base address is put in front of it.
    EXPECT_TRUE(device().openedAddresses().contains(QMConstants::QMVideoStreamURL() + "lakeside.webm"));
    tap("viewerCloseButton");

    // An iPad cannot call, so it only shows the number.
    EXPECT_EQ(sees("callButton"), onPhone());
    EXPECT_EQ(sees("callTextGroup"), !onPhone());
    if (onPhone()) {
        tap("callButton");
        // The number is stored with spaces, which the link must not contain.
        EXPECT_TRUE(device().openedAddresses().contains("tel:+31205550100"));
    }
    EXPECT_TRUE(shownTexts().contains("Call reception: +31 20 555 0100"));

    // Park 2 takes reservations by e-mail in development builds, which opens another popup.
    startInPark(3);
    tap("tab4");
    tap("activity1");
    waitForDetailsOf("Archery");
    EXPECT_FALSE(sees("footnote"));
}

TEST_P(ActivitiesViewTest, ThePickOfTheParkHomeOpensOnceOverTheColumns)
{
    serveActivities();
    startInPark();
    // The pick has to be set before the tab opens, as the section looks at it when it becomes
    // active.
    ActivitiesManager::getInstance().setOpenActivityWhenBecomesActive(2);
    openTab(MainTabs::TABBARINXED_ACTIVITIES);
    waitForDetailsOf("Bingo");
    // Taking the pick resets it to -1, which keeps the next visit from opening the same details.
    EXPECT_EQ(ActivitiesManager::getInstance().openActivityWhenBecomesActive(), -1);
    closeDetails();
    waitFor("activityHeader");

    openTab(MainTabs::TABBARINDEX_HOME);
    openTab(MainTabs::TABBARINXED_ACTIVITIES);
    EXPECT_FALSE(sees("activityDetails")) << "leaving and coming back opens nothing again";

    openTab(MainTabs::TABBARINDEX_HOME);
    // No row has id 99, so the lookup comes back empty.
    ActivitiesManager::getInstance().setOpenActivityWhenBecomesActive(99);
    openTab(MainTabs::TABBARINXED_ACTIVITIES);
    // Waiting for the message makes sure the lookup has finished; checked earlier, the missing
    // details would prove nothing.
    waitUntil([this] { return log.contains("activityLoadCompleteHandler did return with zero items."); });
    EXPECT_FALSE(sees("activityDetails"));
}

TEST_P(ActivitiesViewTest, ThePickOfTheParkHomeTakesThePlaceOfDetailsLeftOpen)
{
    if (!onPhone())
        GTEST_SKIP() << "the window of the details keeps a tablet in the section";
    serveActivities();
    openActivities();
    tap("activity1");
    waitForDetailsOf("Archery");
    openTab(MainTabs::TABBARINDEX_HOME);
    ActivitiesManager::getInstance().setOpenActivityWhenBecomesActive(2);
    openTab(MainTabs::TABBARINXED_ACTIVITIES);
    // waitForDetailsOf() checks the title as soon as a page is there, which could still be
    // Archery's, so this waits for the title itself.
    waitUntil([] { return details() && details()->data().title == "Bingo"; });
    // One close must be enough to reach the columns. If the new details had been put on top of the
    // old ones, Archery would show now.
    closeDetails();
    EXPECT_TRUE(sees("activityHeader")) << "the columns lie right below";
    EXPECT_TRUE(CustomCalloutButton::callOutButtonsEnabled());
}

TEST_P(ActivitiesViewTest, OnlyTheColumnsNearTheViewHoldRows)
{
    // Serves no activities of its own, so the demo park's schedule fills the columns.
    openActivities();
    const QList<ActivitiesList *> columns = dayColumns<ActivitiesList>(*view());
    ASSERT_EQ(columns.size(), 14) << "the demo park plans two weeks";
    EXPECT_TRUE(columns[0]->isNearView());
    EXPECT_FALSE(columns[6]->isNearView());
    // A far column exists but has not built its rows, which keeps a long schedule cheap to open.
    EXPECT_FALSE(columns[6]->findChild<QQuickItem *>("activityHeader"));
}

} // namespace
