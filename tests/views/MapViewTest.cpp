/*
 * Runs the map screen of the whole app against a made-up park and checks the list parser on its
 * own. serveMap builds the park's database, map picture and pin list and must come before openMap,
 * which starts the app, opens the map tab and waits until the picture has loaded or failed. The
 * tests then work the screen through the driver and read the results from the live items that the
 * fixture's accessors look up anew at each call. Pins are addressed by their index in the served
 * list, so the order of its entries matters to the tests.
 */
#include "views/map/MapView.h"

#include "components/ContentImage.h"
#include "components/MapLegend.h"
#include "components/containers/scroll/ScrollAndZoomContainer.h"
#include "core/QM.h"
#include "demoserver/CrowdedContent.h"
#include "managers/map/HotspotManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/Density.h"
#include "platform/InputLimits.h"
#include "platform/Storage.h"
#include "support/AppTest.h"
#include "support/TestPictures.h"
#include "ui/TabbedViewNavigator.h"
#include "views/QMMainTabBarView.h"
#include "views/map/HotspotContainer.h"
#include "views/map/HotspotList.h"
#include "views/map/HotspotPopupContent.h"

namespace {

// Fractions are cut toward zero, so 2.9 becomes 2 and -3.7 becomes -3. 1e400 is beyond a double
// and "wild" is no number; both give 0. Only direct children of the root count, whatever their
// names: the nested inner element adds no fourth entry.
TEST(HotspotListTest, ReadsEveryChildOfTheRootAndNumbersAsWholeOnesOrZero)
{
    const auto entries = parseHotspotList(R"(<any><a type="popup" x="2.9" y="-3.7" data="12"/>
        <b x="1e400" y="wild"/><pin type="food"><inner/></pin></any>)");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3U);
    EXPECT_EQ((*entries)[0].type, "popup");
    EXPECT_EQ(std::tuple((*entries)[0].x, (*entries)[0].y, (*entries)[0].data), std::tuple(2, -3, 12));
    EXPECT_EQ(std::tuple((*entries)[1].x, (*entries)[1].y, (*entries)[1].type), std::tuple(0, 0, QString()));
    EXPECT_EQ((*entries)[2].type, "food");

    // Text that does not parse gives no list at all, which callers can tell apart from a list
    // without entries.
    EXPECT_FALSE(parseHotspotList("<pins><pin></pins>"));
    EXPECT_FALSE(parseHotspotList("not a list"));
}

// Takes the date and time as local time and gives whole seconds since the epoch as text, ready to
// be put into an SQL statement.
QString at(QDate date, QTime time)
{
    return QString::number(QDateTime(date, time).toSecsSinceEpoch());
}

/// A park of a 2000 x 1600 map with a location, an activity, a missing row, a food pin and an unknown pin.
class MapScreen : public AppTest {
protected:
    // Index by index: 0 is the location of row 1, 1 the activity of row 2, 2 points to row 99,
    // which serveMap never inserts, 3 leads to the food section and 4 has a type without an
    // action.
    static constexpr auto List = R"(<pins>
        <pin type="popup" x="100" y="100" data="1"/>
        <pin type="popup" x="300" y="100" data="2"/>
        <pin type="popup" x="500" y="100" data="99"/>
        <pin type="food" x="100" y="400"/>
        <pin type="sign" x="7" y="8"/>
    </pins>)";

    // The headers text goes into the SQL between single quotes as it is, so it must not contain a
    // quote itself. The same holds for the age groups in extraPrices; only their prices are
    // escaped.
    void serveMap(const QByteArray &list = List, const QByteArray &map = jpegPicture({2000, 1600}),
                  const QString &headers = "h.jpg")
    {
        const QDate today = clock.now().date();
        QString script =
            "CREATE TABLE hotspots (id INTEGER PRIMARY KEY, title TEXT, content TEXT, content_type TEXT, "
            "content_id INTEGER, content_header_image TEXT);\n"
            "INSERT INTO hotspots VALUES (1, 'Pool', 'Warm water', 'location', 5, '"
            + headers
            + "'), (2, 'Canoes', 'On the lake', 'activity', 7, NULL);\n"
              "CREATE TABLE opening_hours (id INTEGER PRIMARY KEY, type TEXT, title TEXT, start_time "
              "INTEGER, "
              "end_time INTEGER, location_id INTEGER);\n"
              "CREATE TABLE activities (id INTEGER PRIMARY KEY, activity_id INTEGER, type TEXT, title TEXT, "
              "age TEXT, price TEXT, start_time INTEGER, end_time INTEGER);\n";
        // Today and tomorrow each get two rows per table. The pool is open from 9 to 11 and from
        // 14 to 16; the canoes run from 9 to 10 for "4+" and from 14 to 15 for "Adults". The price
        // is 4,00 today and 5,00 tomorrow, so a test can see which day a shown price came from.
        for (int day = 0; day < 2; ++day) {
            for (const int hour : {9, 14}) {
                const QDate date = today.addDays(day);
                script +=
                    QString("INSERT INTO opening_hours (type, title, start_time, end_time, location_id) "
                            "VALUES ('Pool', 'Pool', %1, %2, 5);\n")
                        .arg(at(date, {hour, 0}), at(date, {hour + 2, 0}));
                script += QString("INSERT INTO activities (activity_id, type, title, age, price, start_time, "
                                  "end_time) VALUES (7, 'Water', 'Canoes', '%1', '%2', %3, %4);\n")
                              .arg(hour == 9 ? "4+" : "Adults", day == 0 ? "4,00" : "5,00")
                              .arg(at(date, {hour, 0}), at(date, {hour + 1, 0}));
            }
        }
        // Each extra group starts and ends at 18:00, as %3 stands in both places. Quotes in a
        // price are doubled to keep the statement whole. The groups are read here, so a test has
        // to fill extraPrices before it calls serveMap.
        for (const auto &[age, price] : std::as_const(extraPrices)) {
            script += QString("INSERT INTO activities (activity_id, type, title, age, price, start_time, "
                              "end_time) VALUES (7, 'Water', 'Canoes', '%1', '%2', %3, %3);\n")
                          .arg(age, QString(price).replace('\'', "''"), at(today, {18, 0}));
        }
        QList<demo::PackageFile> files{
            demo::PackageFile::of("hotspots/hotspot_headers/h.jpg", jpegPicture({400, 200})),
            demo::PackageFile::of("map/map.jpg", map)};
        // An empty list leaves the file out of the package, which is how a test gets a park
        // without any list.
        if (!list.isEmpty())
            files << demo::PackageFile::of("map/hotspots.xml", list);
        serveDatabase(script, files);
    }

    void openMap()
    {
        startInPark();
        tap("tab1");
        waitFor("mapScroller");
        // Waits for the end of loading rather than for success, so that a park with a broken
        // picture gets past this line too.
        waitUntil([this] { return mapImage().status() != ContentImage::Status::Loading; });
    }

    /// Further age groups of the activity, each with its price, this evening.
    QList<std::pair<QString, QString>> extraPrices;

    QQuickItem &item(const QString &name) { return *waitFor(name).item; }
    /// Also when it shows nothing.
    ContentImage &mapImage() { return *item("MapView").findChild<ContentImage *>("mapImage"); }
    // The pan and zoom state of the map is read from here. The scroll values start at 0 and become
    // negative as the map moves left or up.
    ScrollAndZoomContainer &scroller()
    {
        return *qobject_cast<ScrollAndZoomContainer *>(&item("mapScroller"));
    }
    QList<HotspotPin *> pins() { return item("MapView").findChild<HotspotContainer *>()->pins(); }
    QPointF centreOf(QQuickItem *pin) { return pin->mapToScene(pin->boundingRect().center()); }
    int selectedTab()
    {
        return qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView())
            ->mainNavigator()
            .selectedIndex();
    }
    // The larger of the two ratios, so that the map covers the screen both ways. On a screen of
    // 1000 x 1200 they are 0.5 and 0.75; at 0.75 the map measures 1500 x 1200. It holds for the
    // 2000 x 1600 picture only.
    qreal fit() { return std::max(scroller().width() / 2000, scroller().height() / 1600); }
    // Counts only the popup windows directly in the popup layer, as the layer may hold other items
    // as well.
    int openWindows()
    {
        const QList<QQuickItem *> windows = QM::getMain().popupLayer().childItems();
        return static_cast<int>(std::ranges::count_if(windows, [](QQuickItem *window) {
            return qobject_cast<CustomPopupWindow *>(window) != nullptr;
        }));
    }
};

class MapViewTest : public MapScreen, public testing::WithParamInterface<const char *> {
protected:
    MapViewTest() { useDevice(GetParam()); }

    // Matches both "android-phone" and "iphone". Tests use it for the steps that need a device
    // that can be turned.
    static bool onPhone() { return QString(GetParam()).endsWith("phone"); }
};

RUN_ON_PHONE_AND_TABLET(MapViewTest);

TEST_P(MapViewTest, TheMapCoversTheScreenAndComesBackToItsCornerAfterARotation)
{
    serveMap();
    openMap();
    EXPECT_FALSE(sees("loadingText"));
    EXPECT_DOUBLE_EQ(scroller().zoom(), fit());
    EXPECT_GE(2000 * fit(), scroller().width() - 0.5);
    EXPECT_GE(1600 * fit(), scroller().height() - 0.5);

    // At the fit one side of the map is exactly as long as the screen, so only the other has map
    // left to scroll to. Which one it is depends on the device, hence the check on the sum of
    // both.
    driver().drag({300, 300}, {100, 200});
    EXPECT_LT(scroller().scrollX() + scroller().scrollY(), -50);
    if (!onPhone())
        return; // Tablets are held sideways.
    rotate();
    // fit() measures the scroller again here, so the expected zoom is the one for the turned
    // screen, not the one from before.
    EXPECT_DOUBLE_EQ(scroller().zoom(), fit());
    EXPECT_EQ(QPointF(scroller().scrollX(), scroller().scrollY()), QPointF(0, 0));
}

TEST_P(MapViewTest, OnlyTheLegendsTabAndPanelKeepAPressFromTheMapAndARotationClosesIt)
{
    serveMap();
    openMap();
    auto &legend = *qobject_cast<MapLegend *>(&item("mapLegend"));
    // The middle of the strip that the closed legend leaves on the screen, half way down. With a
    // width of 300 and a closedRight of -250 the strip is 50 wide and x is 25. The assertion after
    // it makes sure that the point really lies on the screen.
    const QPointF belowTheTab =
        legend.mapToScene({(legend.width() + legend.closedRight()) / 2, legend.height() / 2});
    ASSERT_LT(belowTheTab.x(), scroller().width());
    driver().drag(belowTheTab, belowTheTab + QPointF(-80, -80));
    EXPECT_LT(scroller().scrollX() + scroller().scrollY(), -100) << "the strip below the tab is the map's";

    tap("legendTab");
    ASSERT_EQ(legend.right(), 0);
    // The position is taken after the legend opened and after the drag above, so that only the
    // drag on the panel could change it.
    const QPointF x = scroller().position();
    const QPointF onThePanel = legend.mapToScene({legend.width() / 2, legend.height() / 2});
    driver().drag(onThePanel, onThePanel + QPointF(0, -80));
    EXPECT_EQ(scroller().position(), x) << "the open panel keeps the drag from the map";
    EXPECT_EQ(legend.right(), 0);

    if (!onPhone())
        return; // Tablets are held sideways.
    rotate();
    EXPECT_EQ(legend.right(), legend.closedRight()) << "measured anew, it is closed";
    EXPECT_FALSE(legend.showsCloseSkin());
}

TEST_P(MapViewTest, EachEntryIsAPinThatMovesWithTheMapAndComesOnceAgain)
{
    serveMap();
    openMap();
    // The entry of unknown type is a pin as well, but without an action and without a size. It
    // keeps the indexes of pins and list entries the same.
    QList<HotspotPin *> shown = pins();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[1]->position(), QPointF(300, 100));
    EXPECT_EQ(shown[1]->size(), QSizeF(96, 120));
    EXPECT_FALSE(shown[4]->hasAction());
    EXPECT_EQ(shown[4]->size(), QSizeF(0, 0));

    const QPointF before = centreOf(shown[1]);
    // The fingers meet 100 to the right of and below the pin, about 141 away from it. After a zoom
    // by 1.5 around that point the pin must be about 212 away; a zoom around another point, or a
    // pin that does not follow the map, would miss this.
    const QPointF centre = before + QPointF(100, 100);
    const qreal zoom = scroller().zoom();
    driver().pinch(centre, 1.5);
    EXPECT_NEAR(scroller().zoom() / zoom, 1.5, 0.05);
    EXPECT_NEAR(QLineF(centreOf(shown[1]), centre).length(), 1.5 * QLineF(before, centre).length(), 5)
        << "the pin keeps its place on the map";

    tap("tab3");
    tap("tab1");
    // Compares pointers, so an unchanged list must keep the very same pin items. The count of
    // child items in the next check would reveal a second set left in the container.
    EXPECT_EQ(pins(), shown) << "the list is read again; its pins show it already";
    EXPECT_EQ(item("MapView").findChild<HotspotContainer *>()->childItems().size(), 5);

    // Overwrites the stored list behind the app's back. The next visit to the tab must read the
    // file again and replace the five pins by these two, with none of the old ones left among the
    // children.
    Storage::write(
        ParkResourceManager::getResourceURIForCurrentPark(MapView::HOTSPOT_LIST_FILE).toLocalFile(),
        R"(<pins><pin type="food" x="1" y="2"/><pin type="popup" x="3" y="4" data="1"/></pins>)");
    tap("tab3");
    tap("tab1");
    shown = pins();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1]->position(), QPointF(3, 4));
    EXPECT_EQ(item("MapView").findChild<HotspotContainer *>()->childItems().size(), 2);
}

TEST_P(MapViewTest, AListOfTwentyThousandPinsShowsTheFirstFewHundredAndTheMapStaysUsable)
{
    const QByteArray list = demo::crowdedHotspotList(20'000, {2000, 1600});
    serveMap(list);
    openMap();
    const QList<HotspotPin *> shown = pins();
    ASSERT_EQ(shown.size(), InputLimits::MaxMapPins);
    EXPECT_TRUE(log.contains("the list holds 20000 pins; the map shows the first 200"));
    // The pins shown are the first of the list in its order, so the last one shown must stand
    // where the entry at index MaxMapPins - 1 says.
    const HotspotListEntry last = parseHotspotList(list)->at(InputLimits::MaxMapPins - 1);
    EXPECT_EQ(shown.back()->position(), QPointF(last.x, last.y));

    driver().drag({300, 300}, {100, 200});
    EXPECT_LT(scroller().scrollX() + scroller().scrollY(), -50);
    tap("tab3");
    tap("tab1");
    // The same pointers again: a list cut at the limit must also be recognised as already shown
    // when the tab is opened once more.
    EXPECT_EQ(pins(), shown);
}

TEST_P(MapViewTest, AFoodPinOpensTheFoodSectionAndAPanFromAPinOpensNothing)
{
    serveMap();
    openMap();
    driver().tap(centreOf(pins()[3]));
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_EATDRINK);

    tap("tab1");
    waitUntil([this] { return pins().size() == 5; });
    // The press starts on a pin that would open a popup, but it turns into a pan, so the release
    // must not count as a tap.
    driver().drag(centreOf(pins()[1]), centreOf(pins()[1]) - QPointF(60, 60));
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_LT(scroller().scrollX() + scroller().scrollY(), -50) << "it panned the map";
}

TEST_P(MapViewTest, APopupPinShowsItsHotspotWithItsTimesAndPrices)
{
    serveMap();
    openMap();
    driver().tap(centreOf(pins()[0]));
    waitFor("Warm water");
    EXPECT_TRUE(sees("imageHeader"));
    EXPECT_FALSE(sees("prices_title"));
    EXPECT_FALSE(sees("openingtime_no_info_label"));
    QStringList times = shownTexts();
    times = times.mid(times.indexOf("Times") + 1, 8);
    // Eight texts follow the heading: the day, two spans of three texts each, and the name of the
    // next day. Tomorrow reads "Thursday", so the test clock has to stand on a Wednesday.
    EXPECT_EQ(times, QStringList({"Today", "09.00", "-", "11.00", "14.00", "-", "16.00", "Thursday"}));
    if (onPhone()) {
        rotate();
        const auto *window = PopupManager::lastOpenedPopupWindow();
        // The size is read while the phone is turned, as the window has to fit the new height. The
        // phone is turned back before the test goes on.
        EXPECT_EQ(QSizeF(window->property("popupWidth").toReal(), window->property("popupHeight").toReal()),
                  QSizeF(405, QM::getHeight() - 120));
        rotate();
    }
    tap("closeButton");

    // This pin refers to row 99, for which the database has no hotspot.
    driver().tap(centreOf(pins()[2]));
    EXPECT_FALSE(PopupManager::hasOpenPopups()) << "no row, no window";

    driver().tap(centreOf(pins()[1]));
    waitFor("On the lake");
    EXPECT_FALSE(sees("imageHeader"));
    EXPECT_FALSE(sees("price_no_info_label"));
    const QStringList shown = shownTexts();
    // Both age groups have a row today at 4,00 and one tomorrow at 5,00. They must be merged into
    // one line per group, with the price of the earliest row.
    EXPECT_TRUE(shown.contains("€ 4,00"));
    EXPECT_TRUE(shown.contains("Adults"));
    EXPECT_FALSE(shown.contains("€ 5,00")) << "an age group shows its first price";
    EXPECT_EQ(shown.count("4+"), 1);
}

TEST_F(MapScreen, APriceShowsTheCurrencyOnceBeforeAnyAmount)
{
    struct Case {
        const char *price;
        const char *shown;
    };
    // A text that starts with an amount gets the sign in front, even if its whole part is missing
    // or a dash. It gets none if a currency is named already, before or after the amount.
    // "Eurochips" does not name one, as Euro is only part of the word. Texts that start with a
    // word, or have no digit, stay as they are, and blanks around a text are dropped.
    const Case cases[] = {
        {"4,50", "€ 4,50"},
        {",50", "€ ,50"},
        {".75", "€ .75"},
        {"-,50", "€ -,50"},
        {"5,-", "€ 5,-"},
        {" 3,00 ", "€ 3,00"},
        {"€ 7,50", "€ 7,50"},
        {"€7", "€7"},
        {"4,50 EUR", "4,50 EUR"},
        {"3 Euro p. P.", "3 Euro p. P."},
        {"2 Eurochips", "€ 2 Eurochips"},
        {"1 € je Karte", "1 € je Karte"},
        {"Gratis", "Gratis"},
        {"Free for under 3s", "Free for under 3s"},
        {"-", "-"},
        {"   ", ""},
        {"", ""},
    };
    // The size of the list before the insertion numbers the groups from 0, so each case has its
    // own age group. Rows with the same age would be merged and cases would be lost.
    for (const Case &test : cases)
        extraPrices << std::pair(QString("group %1").arg(extraPrices.size()), QString(test.price));
    serveMap();
    openMap();
    driver().tap(centreOf(pins()[1]));
    waitFor("On the lake");
    EXPECT_TRUE(sees("€ ,50"));
    // Reads the rows from the model, so a row counts even when it is scrolled out of sight.
    auto *body = PopupManager::lastOpenedPopupWindow()->findChild<HotspotPopupContent *>();
    QHash<QString, QString> prices;
    for (const PriceRow &row : static_cast<RowModel<PriceRow> *>(body->priceRows())->rows())
        prices[row.age] = row.price;
    for (qsizetype group = 0; group < extraPrices.size(); ++group) {
        SCOPED_TRACE(extraPrices[group].second.toStdString());
        // Two cases expect an empty price. The default "no row" keeps a missing row from passing
        // for one of them.
        EXPECT_EQ(prices.value(extraPrices[group].first, "no row"), QString(cases[group].shown));
    }
}

TEST_P(MapViewTest, EachPinTakesOnlyItsOwnAnswerAndOneWindowOpens)
{
    serveMap();
    openMap();
    // Asks for row 1 without a pin, then lets three pins ask with no wait in between. The answers
    // for row 1 must not end up in the window of the pin for row 2, and the repeated request for
    // row 2 must not open a second window.
    HotspotManager::getInstance().getHotspotContent(1);
    pins()[1]->releaseHandler();
    pins()[0]->releaseHandler();
    pins()[1]->releaseHandler();
    waitFor("On the lake");
    EXPECT_EQ(openWindows(), 1);
    EXPECT_FALSE(sees("Warm water"));
}

TEST_P(MapViewTest, BadContentLeavesTheRestOfTheScreenWorking)
{
    struct Case {
        const char *what;
        QByteArray list;
        QByteArray map;
        int pins;
    };
    // The broken map comes last because the steps after the loop tap a pin, and only this case has
    // any.
    const Case cases[] = {
        {"a list that is not XML", "<pins><pin type='food' x='1' y='1'>", jpegPicture({2000, 1600}), 0},
        {"no list", "", jpegPicture({2000, 1600}), 0},
        {"a broken map", MapScreen::List, "not a picture", 5},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        serveMap(test.list, test.map, "../../../.QMPark,h.jpg");
        // Clears what an earlier round stored, so that each round works with its own list and
        // picture.
        QDir(storagePath("cache")).removeRecursively();
        openMap();
        EXPECT_FALSE(sees("loadingText"));
        EXPECT_EQ(pins().size(), test.pins);
        tap("legendTab");
        EXPECT_EQ(qobject_cast<MapLegend *>(&item("mapLegend"))->right(), 0);
        tap("legendTab");
    }
    driver().tap(centreOf(pins()[0]));
    waitFor("Warm water");
    EXPECT_FALSE(sees("imageHeader")) << "a picture name that leaves the folder names no picture";
}

/// The map on every device at every density: it covers the screen, and zooms in from there far enough to
/// show a pin at least at its own size in design pixels, and three times the fit.
class MapFitTest : public MapScreen {};

TEST_F(MapFitTest, TheMapCoversEveryScreenAndZoomsInFromThere)
{
    struct Case {
        const char *device;
        int dpi;
        QSize map;
    };
    // Four devices at five densities with the usual map, and two more cases with a small one,
    // which has to be enlarged to cover the screen.
    QList<Case> cases;
    for (const char *device : {"android-phone", "iphone", "android-tablet", "ipad"}) {
        for (const int dpi : {160, 240, 320, 480, 640})
            cases.append({device, dpi, {2000, 1600}});
    }
    // Smaller than any screen.
    cases.append({{"android-phone", 480, {300, 200}}, {"ipad", 160, {300, 200}}});

    for (const Case &test : cases) {
        SCOPED_TRACE(QString("%1 at %2 dpi, a map of %3 x %4")
                         .arg(test.device)
                         .arg(test.dpi)
                         .arg(test.map.width())
                         .arg(test.map.height())
                         .toStdString());
        useDevice(test.device);
        options.dpi = test.dpi;
        QDir(storagePath("cache")).removeRecursively();
        serveMap(List, jpegPicture(test.map));
        openMap();
        // Worked out from the size of this case's map, as fit() reckons with 2000 x 1600.
        const qreal fit =
            std::max(scroller().width() / test.map.width(), scroller().height() / test.map.height());
        EXPECT_DOUBLE_EQ(scroller().zoom(), fit);
        EXPECT_DOUBLE_EQ(scroller().minZoom(), fit);
        EXPECT_GE(test.map.width() * scroller().zoom(), scroller().width() - 0.5);
        EXPECT_GE(test.map.height() * scroller().zoom(), scroller().height() - 0.5);

        const QPointF centre(scroller().width() / 2, scroller().height() / 2);
        driver().pinch(centre, 1.5);
        EXPECT_NEAR(scroller().zoom() / fit, 1.5, 0.05);
        // Two pinches by 10 ask for far more than the limit, so the zoom has to end exactly at
        // maxZoom. The checks after them say how far that limit must reach at least.
        driver().pinch(centre, 10);
        driver().pinch(centre, 10);
        EXPECT_GE(scroller().zoom(), 3 * fit);
        // The rectangle is mapped to the scene, so its width includes the zoom: 96 design pixels
        // must become at least dp(96) on the screen, less half a pixel for rounding.
        EXPECT_GE(pins()[0]->mapRectToScene(pins()[0]->boundingRect()).width(), dp(96) - 0.5)
            << "a pin and what lies around it read at their own size";
        EXPECT_EQ(scroller().zoom(), scroller().maxZoom());
    }
}

} // namespace
