#include "core/MainTabs.h"
#include "platform/LocalizedStrings.h"
#include "simulator/ConsoleCommands.h"
#include "support/AppTest.h"
#include "support/ParkFixtures.h"

namespace {

using namespace ParkFixtures;

class SparseParkTest : public AppTestOnDevices {
protected:
    void SetUp() override
    {
        options.dpi =
            qEnvironmentVariableIsSet("QM_SPARSE_DPI") ? qEnvironmentVariableIntValue("QM_SPARSE_DPI") : 160;
        serveDatabase(sparsePark(clock.now()));
        server.route(R"(/newsfeed/getXML/.*)", demo::Reply{Sparse::NewsFeed, "application/xml"});
        startInPark(1, qEnvironmentVariableIsSet("QM_SPARSE_LOCALE") ? qgetenv("QM_SPARSE_LOCALE") : "en_US");
    }

    void look(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QM_SPARSE_SHOTS");
        if (dir.isEmpty())
            return;
        const QString stem = dir + '/' + GetParam() + '-' + name;
        ConsoleCommands::execute(driver(), "shot " + stem + ".png");
        if (onPhone()) {
            rotate();
            ConsoleCommands::execute(driver(), "shot " + stem + "-sideways.png");
            rotate();
        }
    }

    /// A popup on a tablet, a pushed screen on a phone.
    void closePopup() { tap(onPhone() ? "actionBarButton" : "closeButton"); }

    void expectShown(const QString &text)
    {
        EXPECT_TRUE(shownTexts().join('\n').contains(text))
            << text.toStdString() << " in " << describe(shownTexts());
    }
};

RUN_ON_PHONE_AND_TABLET(SparseParkTest);

TEST_P(SparseParkTest, EveryScreenShowsWhatItsRowsHold)
{
    look("home");
    expectShown(Sparse::ActivityTitle);
    openTab(MainTabs::TABBARINDEX_MAP);
    look("map");
    openTab(MainTabs::TABBARINDEX_TIME);
    look("openinghours");
    expectShown(Sparse::OpeningHoursTitle);
    openTab(MainTabs::TABBARINXED_ACTIVITIES);
    look("activities");
    expectShown(Sparse::ActivityTitle);
    tap("activity1");
    waitFor("activityPage");
    look("activitydetails");
    onPhone() ? pressBack() : tap("closeButton");
    openTab(MainTabs::TABBARINDEX_PARK);
    look("park");
    expectShown(Sparse::PromoText);
    openTab(MainTabs::TABBARINDEX_DISCOUNT);
    look("discount");
    openTab(MainTabs::TABBARINDEX_NEWS);
    waitFor(Sparse::NewsTitle);
    look("news");

    openTab(MainTabs::TABBARINDEX_EATDRINK);
    waitFor("FoodWelcome");
    look("food");
    expectShown(Sparse::WelcomeText);
    tap("restaurants");
    waitFor("restaurantButton0");
    look("restaurants");
    tap("restaurantButton0");
    waitFor("RestaurantView");
    look("restaurant");
    expectShown(Sparse::RestaurantText);
    expectShown(Sparse::Tip);
    tap("KIDSONLY");
    waitFor(Sparse::KidsText);
    look("kids");
    closePopup();
    tap("OPENINGHOURS");
    waitFor(localized("NO_OPENINGHOURS_MESSAGE"));
    look("noopeninghours");
    closePopup();
    tap("RESERVATION");
    waitFor("reservationTabsContainer");
    look("reservation");
    closePopup();
    pressBack();
    pressBack();
    waitFor("FoodWelcome");
    tap("supermarket");
    waitFor(Sparse::SupermarketText);
    look("supermarket");
    pressBack();
    tap("delivery");
    waitFor(Sparse::DeliveryText);
    look("delivery");
    pressBack();
    tap("events");
    waitFor(Sparse::PromotionTitle);
    look("promotions");
    tap("button");
    waitFor(Sparse::PromotionText);
    look("promotion");
}

} // namespace
