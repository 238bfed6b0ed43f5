#include "components/ContentImage.h"
#include "core/MainTabs.h"
#include "managers/advertisement/AdvertisementManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/LocalizedStrings.h"
#include "simulator/ConsoleCommands.h"
#include "support/AppTest.h"
#include "support/ParkFixtures.h"
#include "views/food/FoodContentCodes.h"
#include "views/schedules/DayColumns.h"

namespace {

using namespace ParkFixtures;

/// Walks every screen of every section on the sparse park. QM_SPARSE_SHOTS names a folder that then receives
/// a picture of each screen (a phone's also held sideways); QM_SPARSE_DPI and QM_SPARSE_LOCALE set the
/// density and the language for such a look.
class SparseParkTest : public AppTestOnDevices {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("QM_SPARSE_DPI"))
            options.dpi = qEnvironmentVariableIntValue("QM_SPARSE_DPI");
        server.route(R"(/newsfeed/getXML/.*)", demo::Reply{Sparse::NewsFeed, "application/xml"});
    }

    void startInSparsePark(const QList<demo::PackageFile> &files = {})
    {
        serveDatabase(sparsePark(clock.now()), files);
        startInPark(1, qEnvironmentVariable("QM_SPARSE_LOCALE", "en_US"));
    }

    void look(const QString &screen)
    {
        const QString folder = qEnvironmentVariable("QM_SPARSE_SHOTS");
        if (folder.isEmpty())
            return;
        const QString stem = folder + '/' + GetParam() + '-' + screen;
        ConsoleCommands::execute(driver(), "shot " + stem + ".png");
        if (onPhone()) {
            rotate();
            ConsoleCommands::execute(driver(), "shot " + stem + "-sideways.png");
            rotate();
        }
    }

    /// Whether the item of that name shows a picture, its own or one in its place.
    bool showsPicture(const QString &name)
    {
        const QList<ContentImage *> pictures = waitFor(name).item->findChildren<ContentImage *>();
        return std::ranges::any_of(pictures, [](const ContentImage *picture) {
            return picture->isVisible() && picture->status() == ContentImage::Status::Ready;
        });
    }

    /// A popup on a tablet, a pushed screen on a phone.
    void closePopup() { tap(onPhone() ? "actionBarButton" : "closeButton"); }

    void expectShown(const QStringList &texts)
    {
        const QString shown = shownTexts().join('\n');
        for (const QString &text : texts)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << describe(shownTexts());
    }

    /// The content buttons of the food screen shown: each code as its button is named and labelled.
    void expectContentButtons(const QStringList &codes)
    {
        QStringList shown;
        // Without buttons the container takes no room and is not in view.
        const std::optional<ScreenItem> container = driver().find("buttonContainer");
        for (QQuickItem *button : container ? container->item->childItems() : QList<QQuickItem *>()) {
            if (button->isVisible() && button->width() > 0)
                shown << button->objectName();
        }
        EXPECT_EQ(shown, codes);
        for (const QString &code : codes)
            expectShown({FoodContentCodes::labelOf(code)});
    }

    void openFromSettings(const char *option, const char *shown)
    {
        tap("settingsMenu");
        tap(option);
        waitFor(shown);
        look(shown);
        onPhone() ? pressBack() : tap("closeButton");
        waitFor("ParkHomeView");
    }
};

RUN_ON_PHONE_AND_TABLET(SparseParkTest);

TEST_P(SparseParkTest, EveryScreenShowsWhatItsRowsHold)
{
    using namespace Sparse;
    startInSparsePark();
    const QString day = DayColumns::titleFor(clock.now());

    look("home");
    expectShown({ActivityTitle, "14.00 - 15.00"});
    if (!onPhone()) {
        EXPECT_TRUE(showsPicture("welcomeGroup")) << "the lists stand beside the home picture's place";
    }
    openFromSettings("SETTINGS_OPTION_ABOUT", "aboutContent");
    openFromSettings("SETTINGS_OPTION_MESSAGES", "usegps");

    openTab(MainTabs::TABBARINDEX_MAP);
    waitFor("mapScroller");
    look("map");
    openTab(MainTabs::TABBARINDEX_TIME);
    // A day of one row without type has no header row, and a column of one row no title.
    look("openinghours");
    expectShown({OpeningHoursTitle, "09.00 - 00:00"});
    EXPECT_FALSE(sees(day));
    openTab(MainTabs::TABBARINXED_ACTIVITIES);
    look("activities");
    expectShown({ActivityTitle});
    EXPECT_FALSE(sees(day));
    tap("activity1");
    waitFor("activityPage");
    look("activitydetails");
    EXPECT_FALSE(sees("callButton") || sees("callTextGroup")) << "the park has no phone number to call";
    closePopup();
    openTab(MainTabs::TABBARINDEX_PARK);
    look("park");
    expectShown({PromoText});
    openTab(MainTabs::TABBARINDEX_DISCOUNT);
    waitFor("discountContainer");
    look("discount");
    openTab(MainTabs::TABBARINDEX_NEWS);
    waitFor(NewsTitle);
    look("news");
    EXPECT_FALSE(sees("actionbutton")) << "the message leads nowhere";

    openTab(MainTabs::TABBARINDEX_EATDRINK);
    waitFor("FoodWelcome");
    look("food");
    expectShown({WelcomeText});
    for (const char *section : {"restaurants", "supermarket", "delivery", "events"})
        EXPECT_TRUE(sees(section)) << section;

    tap("restaurants");
    waitFor("restaurantButton0");
    look("restaurants");
    expectShown({RestaurantName});
    tap("restaurantButton0");
    waitFor("RestaurantView");
    look("restaurant");
    expectShown({RestaurantText, Tip});
    if (!onPhone()) {
        EXPECT_TRUE(showsPicture("fillUpImageContainer"));
    }
    expectContentButtons(QString(RestaurantButtons).split(','));
    tap("KIDSONLY");
    waitFor(KidsText);
    look("kids");
    EXPECT_GT(waitFor("iconGroup").visibleBounds.top(), waitFor("scrollContainer").visibleBounds.top())
        << "without header pictures the icon keeps its gap below the bar or the window's edge";
    closePopup();
    tap("OPENINGHOURS");
    waitFor(localized("NO_OPENINGHOURS_MESSAGE"));
    look("noopeninghours");
    expectShown({RestaurantName});
    closePopup();
    tap("RESERVATION");
    waitFor("reservationForm");
    look("reservation");
    EXPECT_FALSE(sees(localized("FOOD_RESERVATION_FORM_TAB_HEADER1")))
        << "the restaurant has no phone number";
    closePopup();
    pressBack();
    pressBack();

    tap("supermarket");
    waitFor(SupermarketText);
    look("supermarket");
    expectContentButtons({}); // its row names none
    pressBack();
    tap("delivery");
    waitFor(DeliveryText);
    look("delivery");
    expectContentButtons({"DELIVERY"});
    pressBack();
    tap("events");
    waitFor(PromotionTitle);
    look("promotions");
    tap(localized("FOOD_OPEN_PROMOTION"));
    waitFor(PromotionText);
    look("promotion");
    expectShown({localized("PROMOTIONS")});
}

// A guest's finger on what the sparse park holds: a roll of one advertisement, a window over a sparse screen.
TEST_P(SparseParkTest, SwipesAndDoubleTapsActOnlyOnWhatTheyAreMeantFor)
{
    server.route(R"(/advertisement/getDailySet/.*)",
                 demo::Reply{"<set><advertisement><image_source>"
                                 + QByteArray("en_US/offline_map.jpg").toBase64()
                                 + "</image_source><link_type>internal</link_type><link>GO_TO_MAP</link>"
                                   "<position>1</position></advertisement></set>",
                             "application/xml"});
    // Screens change at a phone's pace, slower than a double tap.
    options.animationScale = 1;
    startInSparsePark();
    waitUntil([] { return AdvertisementManager::getInstance().hasImagesLoaded(); });
    const QRectF roll = waitFor("advertisements").visibleBounds;
    const QPointF left(roll.left() + roll.width() / 8, roll.center().y());
    const QPointF right(roll.right() - roll.width() / 8, roll.center().y());
    driver().drag(right, left);
    driver().drag(left, right);
    driver().settle();
    EXPECT_TRUE(sees("ParkHomeView")) << "a swipe that a roll of one cannot follow opens nothing";
    EXPECT_FALSE(sees("mapScroller"));
    EXPECT_FALSE(PopupManager::hasOpenPopups());

    openTab(MainTabs::TABBARINDEX_EATDRINK);
    tap("restaurants");
    tap("restaurantButton0");
    tap("KIDSONLY");
    waitFor(Sparse::KidsText);
    const QPointF close = waitFor(onPhone() ? "actionBarButton" : "closeButton").visibleBounds.center();
    driver().touch(QEventPoint::Pressed, {close});
    driver().touch(QEventPoint::Released, {close});
    // A finger is slower than a frame: the second tap comes once the window has gone.
    waitUntil([this] { return !driver().find(Sparse::KidsText); });
    driver().touch(QEventPoint::Pressed, {close});
    driver().touch(QEventPoint::Released, {close});
    driver().settle();
    EXPECT_TRUE(sees("RestaurantView")) << "the second tap went nowhere";
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_FALSE(sees(Sparse::KidsText));
}

// The one file that the walk leaves out: a pin for the hotspot row, on a map without its picture.
TEST_P(SparseParkTest, AHotspotOfATitleAloneShowsItsTitle)
{
    startInSparsePark({demo::PackageFile::of(
        "map/hotspots.xml", R"(<hotspots><hotspot type="popup" x="40" y="40" data="1"/></hotspots>)")});
    openTab(MainTabs::TABBARINDEX_MAP);
    tap("hotspotPin1");
    waitFor(Sparse::HotspotTitle);
    look("hotspot");
    EXPECT_FALSE(sees("openingtimes_title")) << "a hotspot of no kind has no times to show";
}

} // namespace
