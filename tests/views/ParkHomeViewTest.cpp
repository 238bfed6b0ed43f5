#include "views/home/ParkHomeView.h"

#include "components/advertisement/AdvertisementArea.h"
#include "core/QM.h"
#include "managers/MessageManager.h"
#include "managers/activities/ActivitiesManager.h"
#include "managers/advertisement/AdvertisementManager.h"
#include "support/AppTest.h"
#include "support/TestPictures.h"
#include "views/QMMainTabBarView.h"
#include "views/home/ParkHomeClickArea.h"

namespace {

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

TEST_F(AppTest, ATapAreaCallsOnlyForItsExactPrefix)
{
    start();
    for (const char *action : {"tel://+31 6 12 34", "tel:0612", "TEL://0612", "", "https://example.com/a"})
        ParkHomeClickArea{{}, action}.run();
    EXPECT_EQ(device().openedAddresses(),
              (QStringList{"tel:+3161234", "tel:0612", "TEL://0612", "https://example.com/a"}));
}

TEST_F(AppTest, TheHomeShowsASmallWelcomePictureAtItsDesignSize)
{
    useDevice("ipad");
    options.dpi = 320;
    start();
    EXPECT_EQ(ParkHomeView::welcomeImageSize({300, 500}), QSizeF(600, 1000));
    EXPECT_EQ(ParkHomeView::welcomeImageSize({1300, 500}), QSizeF());
}

class ParkHomeViewTest : public AppTestOnDevices {
protected:
    static int selectedTab()
    {
        return dynamic_cast<QMMainTabBarView *>(MainTabs::active())->mainNavigator().selectedIndex();
    }

    /// Scrolls the home until the target is in view.
    void scrollTo(const QString &target)
    {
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
        clock.advance(2500ms);
        waitUntil([this] { return !sees("systemNotice"); });
    }

    scrollTo("clickArea2");
    const QRectF picture = waitFor("welcomeImage").visibleBounds;
    const QRectF area = waitFor("clickArea2").visibleBounds;
    // The demo's third area covers the "plan your stay" sign, in the picture's own pixels.
    const qreal scale = picture.width() / (onPhone() ? 580 : 1240);
    EXPECT_NEAR(area.left() - picture.left(), (onPhone() ? 60 : 830) * scale, 1);
    EXPECT_NEAR(area.width(), (onPhone() ? 460 : 380) * scale, 1);
    tap("clickArea2");
    EXPECT_EQ(device().openedAddresses().last(), "https://example.com/stay");
}

TEST_P(ParkHomeViewTest, AreasOfAnySizeOrPlaceLeaveTheHomeWorking)
{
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

TEST_P(ParkHomeViewTest, ListsWhatIsOnNowAndNextAndOpensAnActivityInItsSection)
{
    startInPark();
    // The demo's treasure trail is always on.
    waitFor("homeRow1");
    auto *home = QM::getMain().navigator().activeView()->findChild<ParkHomeView *>();
    const auto *rows = static_cast<const RowModel<HomeListRow> *>(home->activities());
    const int places =
        onPhone() ? ParkHomeView::NumHomeActivitiesPhone : ParkHomeView::NumHomeActivitiesTablet;
    ASSERT_EQ(rows->rowCount(), onPhone() ? 6 : 10);
    EXPECT_EQ(rows->rowAt(0)->label, "Now on");
    EXPECT_EQ(rows->rowAt(places + (onPhone() ? 1 : 2))->label, "Coming up");
    EXPECT_EQ(rows->rowAt(1)->renderMode, HomeListRow::MODE_ITEM);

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
    waitUntil([this] { return !sees("homeFoodButton"); });
    EXPECT_TRUE(sees("homeParkButton"));
}

TEST_P(ParkHomeViewTest, ChecksForTheAppMessageOnceAndOpensOfflineWithTheStoredAdvertisements)
{
    startInPark();
    EXPECT_FALSE(MessageManager::getInstance().firstRun());
    const qsizetype checks = server.requests("getAppMessage").size();
    tap("homeMapButton");
    driver().pressKey(Qt::Key_Menu);
    waitFor("advertisements");
    EXPECT_EQ(server.requests("getAppMessage").size(), checks);

    // Back on the home, the roll rolls again.
    const auto *strip = QM::getMain().navigator().activeView()->findChild<PagedStrip *>("imageRoll");
    clock.advance(AdvertisementArea::cycleTimeInMiliseconds + AdvertisementArea::animatorTime);
    waitUntil([strip] { return strip->leadingPage() == 1 && !strip->isSliding(); });

    // With the server gone, the guest goes on with the stored park.
    server.route(".*", demo::Reply::error(503));
    start();
    tap("acceptButton");
    waitFor("advertisements");
    waitUntil([] { return AdvertisementManager::getInstance().hasImagesLoaded(); });
    tap("advertisements");
    // The stored set begins with the map.
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_MAP);
}

} // namespace
