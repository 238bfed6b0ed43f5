/*
 * Checks the park home screen: the tap areas on its welcome picture, the list of activities, the
 * section buttons and the advertisement roll. The first tests call the XML reader, the clipping
 * and the picture sizing directly; the others run the app on a phone and a tablet against a demo
 * server. Those about unusual areas serve their own picture and area file, named after the kind of
 * device, before startInPark(). They then scroll to an item by its object name, tap it, and read
 * the result from the selected tab or from the addresses handed to the device. The Menu key brings
 * a test back from a section to the home.
 */
#include "views/home/ParkHomeView.h"

#include "components/advertisement/AdvertisementArea.h"
#include "core/QM.h"
#include "demoserver/CrowdedContent.h"
#include "managers/MessageManager.h"
#include "managers/activities/ActivitiesManager.h"
#include "managers/advertisement/AdvertisementManager.h"
#include "platform/InputLimits.h"
#include "support/AppTest.h"
#include "support/TestPictures.h"
#include "views/QMMainTabBarView.h"
#include "views/home/ParkHomeClickArea.h"

namespace {

// Element names play no part: both <a> and <b> count. Numbers that are missing or cannot be read
// become 0, so the second area gets an empty rectangle but keeps its place in the list. XML that
// is not well formed gives no list at all, which differs from an empty one.
TEST(ParkHomeClickAreaTest, ReadsEveryChildAsAnArea)
{
    const auto areas = ParkHomeClickArea::createClickAreasWithXMLList(
        R"(<areas><a x="1.5" y="2" width="3" height="4" action="tel://1 2"/><b y="x" action=""/></areas>)");
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 2);
    EXPECT_EQ((*areas)[0].rect, QRectF(1.5, 2, 3, 4));
    EXPECT_EQ((*areas)[0].action, "tel://1 2");
    EXPECT_EQ((*areas)[1].rect, QRectF());
    EXPECT_FALSE(ParkHomeClickArea::createClickAreasWithXMLList("<areas><a>"));
}

TEST(ParkHomeClickAreaTest, KeepsTheFirstAreasUpToTheLimitOfAFileThatIsWholeXml)
{
    const LogRecorder log;
    // With areas numbered from 0 and a limit of 100, the last one kept is number 99.
    const QByteArray many = demo::crowdedTapAreas(10'000, {580, 2262});
    const auto areas = ParkHomeClickArea::createClickAreasWithXMLList(many);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), InputLimits::MaxClickAreas);
    EXPECT_EQ(areas->last().action, "https://example.com/area/99");
    EXPECT_TRUE(log.contains("the file has 10000 areas; only the first 100 are used"));

    QByteArray broken = many;
    // The damage lies far behind the hundredth area. Reading must therefore go on to the end of
    // the file after the limit is reached, or this file would pass as whole.
    broken.replace("</clickareas>", "</clickarea>");
    EXPECT_FALSE(ParkHomeClickArea::createClickAreasWithXMLList(broken)) << "the end is part of the file";
}

TEST(ParkHomeClickAreaTest, AnAreaActsOnlyWhereItLiesOnItsPicture)
{
    const QSizeF picture(600, 1000);
    struct Case {
        QRectF rect;
        QRectF within;
    };
    // The result is the overlap with the picture: an area at 590, 990 of size 50 x 50 keeps 10 x
    // 10 on a picture of 600 x 1000. A negative size is not turned round but gives an empty
    // rectangle, as do a zero width and a place beside the picture. The huge values check that the
    // arithmetic does not spill over into a usable area.
    for (const auto &[rect, within] :
         {Case{{10, 20, 30, 40}, {10, 20, 30, 40}}, Case{{-100, -100, 1e6, 1e6}, {0, 0, 600, 1000}},
          Case{{590, 990, 50, 50}, {590, 990, 10, 10}}, Case{{1e308, -1e308, 1e308, 1e308}, {}},
          Case{{10, 10, -50, -50}, {}}, Case{{700, 0, 10, 10}, {}}, Case{{0, 0, 0, 100}, {}}}) {
        EXPECT_EQ(ParkHomeClickArea{rect}.within(picture), within) << describe(rect);
    }
    EXPECT_EQ((ParkHomeClickArea{{0, 0, 10, 10}}.within({})), QRectF()) << "no picture, no areas";
}

TEST_F(AppTest, TheHomeShowsASmallWelcomePictureAtItsDesignSize)
{
    useDevice("ipad");
    options.dpi = 320;
    start();
    // At this density a picture of 300 x 500 doubles to 600 x 1000, while one 1300 wide gets the
    // invalid QSizeF() instead of a size.
    EXPECT_EQ(ParkHomeView::welcomeImageSize({300, 500}), QSizeF(600, 1000));
    EXPECT_EQ(ParkHomeView::welcomeImageSize({1300, 500}), QSizeF());
}

class ParkHomeViewTest : public AppTestOnDevices {
protected:
    // The cast result is used unchecked, so the main tab bar view must be the active one when this
    // is called.
    static ParkHomeView *home()
    {
        return dynamic_cast<QMMainTabBarView *>(MainTabs::active())->findChild<ParkHomeView *>();
    }

    static int selectedTab()
    {
        return dynamic_cast<QMMainTabBarView *>(MainTabs::active())->mainNavigator().selectedIndex();
    }

    /// Scrolls the home until the target is in view.
    void scrollTo(const QString &target)
    {
        // Each drag covers two thirds of the screen height: on a screen 600 high the finger goes
        // from 500 up to 100. It scrolls down only, so a target above the present position is not
        // found; after ten drags the final waitFor() reports the failure.
        for (int step = 0; step < 10 && !sees(target); ++step) {
            const QRectF screen = waitFor("mainContainer").visibleBounds;
            driver().drag(screen.center() + QPointF(0, screen.height() / 3),
                          screen.center() - QPointF(0, screen.height() / 3));
        }
        waitFor(target);
    }
};

RUN_ON_PHONE_AND_TABLET(ParkHomeViewTest);

TEST_P(ParkHomeViewTest, TheTapAreasLieOnTheWelcomePictureAndCallOrOpen)
{
    startInPark();
    scrollTo("clickArea0");
    tap("clickArea0");
    // The tablet is an iPad, which cannot call.
    EXPECT_EQ(device().openedAddresses(), onPhone() ? QStringList{"tel:+441632960100"} : QStringList{});
    if (onPhone()) {
        // The simulated phone shows the call as a notice, which goes by itself.
        waitFor("tel:+441632960100");
        // The notice goes by the app's clock, so the test moves that clock on instead of sleeping.
        clock.advance(2500ms);
        waitUntil([this] { return !sees("systemNotice"); });
    }

    scrollTo("clickArea2");
    const QRectF picture = waitFor("welcomeImage").visibleBounds;
    const QRectF area = waitFor("clickArea2").visibleBounds;
    // The demo's third area covers the "plan your stay" sign, in the picture's own pixels.
    const qreal scale = picture.width() / (onPhone() ? 580 : 1240);
    // File coordinates are scaled like the picture: on a phone, a picture 580 wide shown at 290
    // gives a scale of 0.5, so the area starts 30 from its left edge and is 230 wide. One pixel is
    // allowed for rounding.
    EXPECT_NEAR(area.left() - picture.left(), (onPhone() ? 60 : 830) * scale, 1);
    EXPECT_NEAR(area.width(), (onPhone() ? 460 : 380) * scale, 1);
    tap("clickArea2");
    EXPECT_EQ(device().openedAddresses().last(), "https://example.com/stay");
}

TEST_P(ParkHomeViewTest, AreasOfAnySizeOrPlaceLeaveTheHomeWorking)
{
    // The delimiter x is needed because alert(1)" contains the two characters that would end a
    // plain raw string. The first three areas have no usable place on the picture, but they still
    // count in the numbering, which makes the good one clickArea3.
    const QByteArray areas = R"x(<areas>
        <area x="1e308" y="-1e308" width="1e308" height="1e308" action="https://example.com/far"/>
        <area x="10" y="10" width="-50" height="-50" action="tel://"/>
        <area x="nan" y="inf" width="0x10" height="" action="javascript:alert(1)"/>
        <area x="0" y="0" width="100" height="100" action="https://example.com/near"/>
    </areas>)x";
    const QString kind = onPhone() ? "phone" : "tablet";
    serveDatabase("CREATE TABLE parks (id INTEGER);\n",
                  {demo::PackageFile::of("home/parkhome_" + kind + ".jpg", jpegPicture({600, 1000})),
                   demo::PackageFile::of("home/parkhome_clickareas_" + kind + ".xml", areas)});
    startInPark();
    scrollTo("clickArea3");
    tap("clickArea3");
    EXPECT_EQ(device().openedAddresses(), QStringList{"https://example.com/near"});
}

TEST_P(ParkHomeViewTest, AnAreaCallsForItsExactPrefixAndOpensNothingButAWebAddress)
{
    // What each area hands to the system; the tablet is an iPad, which cannot call.
    const QList<std::pair<QString, QString>> actions{
        {"tel://+31 6 12 34", onPhone() ? "tel:+3161234" : ""},
        {"https://example.com/a", "https://example.com/a"},
        {"http://example.com/b", "http://example.com/b"},
        {"tel:0612", ""},
        {"TEL://0612", ""},
        {"mailto:guest@example.com", ""},
        {"javascript:alert(document.cookie)", ""},
        {"file:///etc/passwd", ""},
        {"intent://scan/#Intent;scheme=zxing;end", ""},
        {"content://contacts/people/1", ""},
        {"GO_TO_MAP", ""},
        {"relative.html", ""},
        {"about:blank", ""},
    };
    // The areas are 60 high and start 70 apart, so they do not overlap. The thirteenth runs from
    // 840 to 900 and still fits the picture's height of 1000; a longer list has to stay within
    // that.
    QByteArray areas = "<areas>";
    for (qsizetype row = 0; row < actions.size(); ++row) {
        // The action is escaped so that it remains one valid attribute value, and it is filled in
        // last so that a percent sign in it is not taken for a placeholder.
        areas += QString(R"(<area x="0" y="%1" width="600" height="60" action="%2"/>)")
                     .arg(row * 70)
                     .arg(actions[row].first.toHtmlEscaped())
                     .toUtf8();
    }
    areas += "</areas>";
    const QString kind = onPhone() ? "phone" : "tablet";
    serveDatabase("CREATE TABLE parks (id INTEGER);\n",
                  {demo::PackageFile::of("home/parkhome_" + kind + ".jpg", jpegPicture({600, 1000})),
                   demo::PackageFile::of("home/parkhome_clickareas_" + kind + ".xml", areas)});
    startInPark();
    for (qsizetype row = 0; row < actions.size(); ++row) {
        const auto &[action, opened] = actions[row];
        // The device keeps collecting addresses, so just those added by this tap are compared.
        // When nothing was opened the join is an empty string, which matches the empty
        // expectation. The rows run from top to bottom, as scrollTo() requires.
        const qsizetype before = device().openedAddresses().size();
        const QString area = "clickArea" + QString::number(row);
        scrollTo(area);
        tap(area);
        EXPECT_EQ(device().openedAddresses().mid(before).join(' '), opened) << describe(action);
    }
}

TEST_P(ParkHomeViewTest, AnAreaLargerThanItsPictureLeavesTheRestOfTheScreenToItsControls)
{
    const QString kind = onPhone() ? "phone" : "tablet";
    serveDatabase(
        "CREATE TABLE parks (id INTEGER);\n",
        {demo::PackageFile::of("home/parkhome_" + kind + ".jpg", jpegPicture({600, 1000})),
         demo::PackageFile::of(
             "home/parkhome_clickareas_" + kind + ".xml",
             R"(<areas><area x="-5000" y="-5000" width="99999" height="99999" action="https://a.example"/>
                          </areas>)")});
    startInPark();
    // The oversized area must exist before the other controls are tapped, or the test would pass
    // without having tried it.
    waitUntil([] { return home()->clickAreas()->rowCount() == 1; });
    tap("tab1");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_MAP);
    driver().pressKey(Qt::Key_Menu);
    scrollTo("homeParkButton");
    tap("homeParkButton");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_PARK);
    driver().pressKey(Qt::Key_Menu);

    scrollTo("clickArea0");
    const QRectF picture = waitFor("welcomeImage").visibleBounds;
    const QRectF area = waitFor("clickArea0").visibleBounds;
    // Each rectangle must contain the other within a pixel, which together means that the area has
    // been cut to exactly the picture.
    EXPECT_TRUE(picture.adjusted(-1, -1, 1, 1).contains(area))
        << describe(area) << " on " << describe(picture);
    EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(picture))
        << describe(area) << " on " << describe(picture);
    // Half of the picture's left edge is the middle of the margin, a point that the uncut area
    // would cover.
    driver().tap({picture.left() / 2, picture.center().y()});
    EXPECT_TRUE(device().openedAddresses().isEmpty()) << "the margin beside the picture";
    tap("clickArea0");
    EXPECT_EQ(device().openedAddresses(), QStringList{"https://a.example"});
}

TEST_P(ParkHomeViewTest, AFileOfTenThousandAreasGivesTheFirstHundredAndAReturnKeepsThem)
{
    const QString kind = onPhone() ? "phone" : "tablet";
    serveDatabase("CREATE TABLE parks (id INTEGER);\n",
                  {demo::PackageFile::of("home/parkhome_" + kind + ".jpg", jpegPicture({600, 1000})),
                   demo::PackageFile::of("home/parkhome_clickareas_" + kind + ".xml",
                                         demo::crowdedTapAreas(10'000, {600, 1000}))});
    startInPark();
    // The layer may have other children than the areas, so they are picked by object name.
    const auto areas = [] {
        QList<QQuickItem *> shown = home()->findChild<QQuickItem *>("clickAreaLayer")->childItems();
        shown.removeIf([](const QQuickItem *item) { return !item->objectName().startsWith("clickArea"); });
        return shown;
    };
    waitUntil([&] { return !areas().isEmpty(); });
    const QList<QQuickItem *> first = areas();
    ASSERT_EQ(first.size(), InputLimits::MaxClickAreas);
    EXPECT_EQ(first.last()->property("objectName"), "clickArea99");

    openTab(MainTabs::TABBARINDEX_TIME);
    driver().pressKey(Qt::Key_Menu);
    waitFor("clickAreaLayer");
    // The lists hold pointers, so equality means that the very same items are still there, in the
    // same order, and were not built anew on the return.
    EXPECT_EQ(areas(), first) << "the same areas keep their items";
}

TEST_P(ParkHomeViewTest, ListsWhatIsOnNowAndNextAndOpensAnActivityInItsSection)
{
    startInPark();
    // The demo's treasure trail is always on.
    waitFor("homeRow1");
    // This local variable hides the fixture's home() for the rest of the test.
    auto *home = QM::getMain().navigator().activeView()->findChild<ParkHomeView *>();
    const auto *rows = static_cast<const RowModel<HomeListRow> *>(home->activities());
    const int places =
        onPhone() ? ParkHomeView::NumHomeActivitiesPhone : ParkHomeView::NumHomeActivitiesTablet;
    ASSERT_EQ(rows->rowCount(), onPhone() ? 6 : 10);
    EXPECT_EQ(rows->rowAt(0)->label, "Now on");
    // Row 0 is the first heading. On the phone the second heading follows directly after the
    // `places` rows below it; on the tablet it stands one row further on.
    EXPECT_EQ(rows->rowAt(places + (onPhone() ? 1 : 2))->label, "Coming up");
    EXPECT_EQ(rows->rowAt(1)->renderMode, HomeListRow::MODE_ITEM);

    // A heading does not react: the home tab stays selected.
    tap("homeRow0");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_HOME);
    tap("homeRow1");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINXED_ACTIVITIES);
    // The activities screen opens the details of the tapped activity.
    waitFor("activityDetails");
    if (onPhone())
        return;

    tap("closeButton");
    driver().pressKey(Qt::Key_Menu);
    // On the tablet, row 4 leads to the section without opening the details of an activity.
    tap("homeRow4");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINXED_ACTIVITIES);
    EXPECT_FALSE(sees("activityDetails"));
}

TEST_P(ParkHomeViewTest, TheSectionButtonsOpenTheirSectionsAndFoodOnlyWhereThereIsFood)
{
    startInPark();
    // The map's legend slides out over the home as well.
    tap("legendTab");
    waitFor("legendImage");
    tap("legendTab");
    // The legend slides over the home, so it has to be gone before the buttons are tapped.
    waitUntil([this] { return !sees("legendImage"); });

    for (const auto &[button, tab] :
         std::initializer_list<std::pair<const char *, int>>{{"homeMapButton", 1},
                                                             {"homeFoodButton", 2},
                                                             {"homeOpeninghoursButton", 3},
                                                             {"homeActivitiesButton", 4},
                                                             {"homeParkButton", 5}}) {
        tap(button);
        EXPECT_EQ(selectedTab(), tab) << button;
        driver().pressKey(Qt::Key_Menu);
        waitFor("homeMapButton");
    }

    constexpr int ParkWithoutFood = 4;
    startInPark(ParkWithoutFood);
    // The button may still be there at first, so its going is awaited; the park button shows that
    // the rest of the row stays.
    waitUntil([this] { return !sees("homeFoodButton"); });
    EXPECT_TRUE(sees("homeParkButton"));
}

TEST_P(ParkHomeViewTest, ChecksForTheAppMessageOnceAndOpensOfflineWithTheStoredAdvertisements)
{
    startInPark();
    EXPECT_FALSE(MessageManager::getInstance().firstRun());
    // The count is taken after the start, so the comparison below catches a second check caused by
    // the return to the home.
    const qsizetype checks = server.requests("getAppMessage").size();
    tap("homeMapButton");
    driver().pressKey(Qt::Key_Menu);
    waitFor("advertisements");
    EXPECT_EQ(server.requests("getAppMessage").size(), checks);

    // Back on the home, the roll rolls again.
    const auto *strip = QM::getMain().navigator().activeView()->findChild<PagedStrip *>("imageRoll");
    // One waiting time plus one slide brings the roll exactly one page on, from 0 to 1.
    clock.advance(AdvertisementArea::cycleTimeInMiliseconds + AdvertisementArea::animatorTime);
    waitUntil([strip] { return strip->leadingPage() == 1 && !strip->isSliding(); });

    // With the server gone, the guest goes on with the stored park.
    server.route(".*", demo::Reply::error(503));
    // This second start meets an error 503 for each request, so what it shows comes from storage.
    start();
    tap("acceptButton");
    waitFor("advertisements");
    waitUntil([] { return AdvertisementManager::getInstance().hasImagesLoaded(); });
    tap("advertisements");
    // The stored set begins with the map.
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_MAP);
}

} // namespace
