#include "core/QM.h"
#include "managers/food/FoodAnswers.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Storage.h"
#include "support/AppTest.h"

namespace {

// Rows with NULLs, a missing column and names that would leave the food folder.
constexpr auto Fixture = R"(
CREATE TABLE parks (id INTEGER, food_supplier TEXT);
INSERT INTO parks VALUES (1, 'MERANDO');
CREATE TABLE restaurants (id INTEGER, name TEXT, buttons TEXT, extra_button TEXT, content_source_id INTEGER,
    restaurant_header_images TEXT);
INSERT INTO restaurants VALUES (1, 'Forno', 'MENU, KIDSONLY', NULL, 3, 'a.jpg,,../b.jpg'),
    (2, 'Supermarkt', NULL, 'RESERVATION', NULL, NULL), (3, 'Delivery', 'MENU', '', 6, NULL),
    (4, NULL, NULL, NULL, NULL, NULL);
CREATE TABLE restaurants_content (id INTEGER, restaurant_id INTEGER, type TEXT, html_content TEXT);
INSERT INTO restaurants_content VALUES (1, 1, 'MENU', 'first'), (2, 1, 'MENU', 'second');
CREATE TABLE restaurants_tips (id INTEGER, restaurant_id INTEGER, content TEXT);
INSERT INTO restaurants_tips VALUES (1, 1, 'one'), (2, 1, 'two');
)";

class FoodManagerTest : public AppTest {
protected:
    void SetUp() override
    {
        serveDatabase(Fixture);
        startInPark(1);
        answers.emplace(&screen);
    }

    /// The records that answer the request.
    template <class Record>
    QList<Record> answerTo(RequestId request)
    {
        std::optional<QList<Record>> records;
        answers->take<Record>(request, [&records](const QList<Record> &taken) { records = taken; });
        waitUntil([&records] { return records.has_value(); });
        return *records;
    }

    static FoodManager &store() { return FoodManager::getInstance(); }

    QObject screen;
    /// Made once the app runs.
    std::optional<FoodAnswers> answers;
};

TEST_F(FoodManagerTest, ReadsNullsAsEmptyAndKeepsTheDefaultsOfMissingColumns)
{
    const QList<Restaurant> restaurants = answerTo<Restaurant>(store().getRestaurants(&screen));
    ASSERT_EQ(restaurants.size(), 2) << "the supermarket and the delivery are no restaurants";
    EXPECT_EQ(restaurants[0].restaurantButtonList(), (QStringList{"MENU", " KIDSONLY"}));
    EXPECT_EQ(restaurants[0].extraButton, Restaurant::NOT_SET);
    EXPECT_EQ(restaurants[0].pdfURL1, "") << "no such column";
    EXPECT_EQ(restaurants[1].name, "");
    EXPECT_EQ(restaurants[1].contentSourceId, 0);
    EXPECT_EQ(restaurants[1].restaurantButtonList(), QStringList{""});

    const QList<Restaurant> supermarket = answerTo<Restaurant>(store().getRestaurantByName("Forno", &screen));
    ASSERT_EQ(supermarket.size(), 1);
    EXPECT_EQ(supermarket[0].name, "Supermarkt") << "any other name reads the supermarket";
    EXPECT_EQ(answerTo<Restaurant>(store().getRestaurantByName("Delivery", &screen))[0].id, 3);
}

TEST_F(FoodManagerTest, EachRequestTakesItsOwnAnswerOnly)
{
    // Both answer with the same event; the tips arrive first but belong to the second request.
    std::optional<QList<Restaurant>> restaurants;
    answers->take<Restaurant>(store().getRestaurants(&screen),
                              [&restaurants](const QList<Restaurant> &taken) { restaurants = taken; });
    EXPECT_EQ(answerTo<Tip>(store().getTips(1, &screen)).size(), 2);
    waitUntil([&restaurants] { return restaurants.has_value(); });
    EXPECT_EQ(restaurants->size(), 2);

    const QList<RestaurantContent> content =
        answerTo<RestaurantContent>(store().getContent(1, "MENU", &screen));
    ASSERT_EQ(content.size(), 1) << "only the first row";
    EXPECT_EQ(content[0].content, "first");
    EXPECT_TRUE(answerTo<RestaurantContent>(store().getContent(1, "FOLDER", &screen)).isEmpty());
    EXPECT_TRUE(answerTo<Tip>(store().getTips(9, &screen)).isEmpty());

    bool answered = false;
    {
        QObject gone;
        answers->take<Tip>(store().getTips(1, &gone), [&answered](const QList<Tip> &) { answered = true; });
    }
    answerTo<Tip>(store().getTips(1, &screen));
    EXPECT_FALSE(answered) << "the answer for a screen that is gone is dropped";
}

TEST_F(FoodManagerTest, PicturesStayInsideTheFoodFolder)
{
    const QString food = Storage::path("cache/food/");
    EXPECT_EQ(FoodManager::getFoodContentURLForRestaurant(-1, "image.jpg").toLocalFile(),
              food + "res_content/-1/image.jpg");
    EXPECT_EQ(FoodManager::getFoodPromoContentURL(2, "image_phone.jpg").toLocalFile(),
              food + "res_promos/2/image_phone.jpg");
    EXPECT_EQ(FoodManager::getGlobalImageURL("welcome.jpg").toLocalFile(), food + "welcome.jpg");
    for (const char *name : {"../../.QMPark", "/etc/passwd", ""}) {
        EXPECT_TRUE(FoodManager::getHeaderImageURL(name).isEmpty()) << name;
        EXPECT_TRUE(FoodManager::getGlobalImageURL(name).isEmpty()) << name;
        EXPECT_TRUE(FoodManager::getFoodContentURLForRestaurant(1, name).isEmpty()) << name;
    }
}

TEST_F(FoodManagerTest, AMenuOpensOnceAndNotWhileOffline)
{
    server.route("/menu.pdf", demo::Reply{QByteArray(), "application/pdf"});
    setNetwork(false);
    store().displayPDFUsingNativeViewer(server.origin() + "/menu.pdf");
    waitFor(localized("NO_CONNECTION_PDF_TEXT"));
    tap("okButton");
    EXPECT_TRUE(device().openedAddresses().isEmpty());

    setNetwork(true);
    store().displayPDFUsingNativeViewer(server.origin() + "/menu.pdf", QString("Folder"));
    store().displayPDFUsingNativeViewer(server.origin() + "/other.pdf");
    EXPECT_TRUE(log.contains("the native PDFViewer is already open. Ignoring call."));
    EXPECT_EQ(device().openedAddresses(), QStringList{server.origin() + "/menu.pdf"});
}

} // namespace
