/*
 * Walks through the food section on a phone and a tablet: its welcome page, restaurants, delivery,
 * promotions, and the popups opened from content buttons. Tests start at the welcome page and tap
 * their way on, waiting for each screen by name before they touch it. Much turns on the device: a
 * phone shows popup content as a screen left with the back button, while a tablet shows a window
 * beside which the section stays usable. The last tests look at windows on a tablet alone, at text
 * wrapping, and at the cleaning of markup.
 */
#include "views/food/FoodView.h"

#include "components/HtmlDialect.h"
#include "components/imageheader/HeaderCarousel.h"
#include "components/tips/TipSlider.h"
#include "core/QM.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/InputLimits.h"
#include "platform/Layouts.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "views/QMMainTabBarView.h"
#include "views/food/FoodPopupContent.h"
#include "views/food/PromotionsView.h"

namespace {

class FoodViewTest : public AppTestOnDevices {
protected:
    // Returns once the welcome page is up, so callers can tap its buttons at once. Calling it
    // again with another park starts over there.
    void openFood(int parkId = 1)
    {
        startInPark(parkId);
        if (onPhone())
            openTab(MainTabs::TABBARINDEX_EATDRINK);
        else
            tap("tab2");
        waitFor("FoodWelcome");
    }

    // Valid only while the main tab bar view is on top and food is its active section; both casts
    // are followed unchecked, so call it after openFood and before moving to another section.
    static FoodView &food()
    {
        auto *main = qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView());
        return *qobject_cast<FoodView *>(main->mainNavigator().activeView());
    }

    static bool inBackMode() { return food().actionBarButtonMode() == QMBaseView::ActionBarButtonModeBack; }

    /// The codes of the content buttons of the screen shown, in rows, and how many are in the first row.
    std::pair<QStringList, int> contentButtons()
    {
        // Positions are read below, so the layout has to come to rest first, above all after a
        // rotation.
        driver().settle();
        QList<QQuickItem *> buttons =
            food().activeSubView()->findChild<QQuickItem *>("buttonContainer")->childItems();
        // Children without a name are not content buttons and would add empty codes to the list.
        buttons.removeIf([](const QQuickItem *item) { return item->objectName().isEmpty(); });
        // Sorting by y and then x gives reading order, whatever order the children were created
        // in.
        std::ranges::sort(buttons, {},
                          [](const QQuickItem *item) { return std::pair(item->y(), item->x()); });
        QStringList codes;
        for (const QQuickItem *button : buttons)
            codes << button->objectName();
        // After sorting, the first button lies in the top row, so the buttons sharing its y make
        // up that row. Five buttons with two in the first row give 2. At least one button must be
        // there.
        const auto firstRow = std::ranges::count(buttons, buttons.first()->y(), &QQuickItem::y);
        return {codes, static_cast<int>(firstRow)};
    }
};

RUN_ON_PHONE_AND_TABLET(FoodViewTest);

TEST_P(FoodViewTest, TheWelcomePageOffersWhatTheParkHas)
{
    openFood();
    for (const char *section : {"restaurants", "supermarket", "delivery", "events"})
        EXPECT_TRUE(sees(section)) << section;
    EXPECT_TRUE(shownTexts().join(' ').contains("Welcome to eating and drinking"));
    EXPECT_FALSE(sees("subTabBar")) << "the welcome page hides the sub tabs";

    constexpr int ParkWithRestaurantsAndSupermarket = 3;
    openFood(ParkWithRestaurantsAndSupermarket);
    EXPECT_TRUE(sees("supermarket"));
    EXPECT_FALSE(sees("delivery"));
    EXPECT_FALSE(sees("events"));
    tap("restaurants");
    waitFor("RestaurantOverviewView");
    // Past the welcome page a tablet shows sub tabs, but only for what the park has: two here,
    // without the delivery and events tabs.
    EXPECT_EQ(sees("subTab2"), !onPhone());
    EXPECT_FALSE(sees("subTab3"));
    EXPECT_FALSE(sees("subTab4"));
}

TEST_P(FoodViewTest, TheWelcomeButtonsStandCentredInRowsOfEqualLength)
{
    openFood();
    for (const int rows : {2, 1}) {
        // Counts buttons by their top edge. Four buttons in two rows give two entries of 2; in one
        // row the first and last entry are the same, so the comparison of lengths still holds.
        std::map<qreal, int> perRow;
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = 0;
        for (const char *section : {"restaurants", "supermarket", "delivery", "events"}) {
            const QRectF button = waitFor(section).bounds;
            ++perRow[button.top()];
            left = std::min(left, button.left());
            right = std::max(right, button.right());
        }
        const QRectF column = waitFor("mainContainer").bounds;
        // Equal margins on both sides, to within one pixel, are what centred means here.
        EXPECT_NEAR(left - column.left(), column.right() - right, 1);
        EXPECT_EQ(perRow.size(), size_t(rows)) << "a phone held sideways and a wide tablet take one row";
        EXPECT_EQ(perRow.begin()->second, perRow.rbegin()->second);
        // The tablet is measured once, with two rows; the phone is turned and measured again,
        // expecting one.
        if (!onPhone())
            break;
        rotate();
    }
}

TEST_P(FoodViewTest, BackAndTheNavigationButtonWalkOutOfTheSection)
{
    openFood();
    tap("restaurants");
    waitFor("restaurantButton3");
    EXPECT_TRUE(inBackMode());
    tap("restaurantButton3");
    waitFor("RestaurantView");

    pressBack();
    waitFor("RestaurantOverviewView");
    EXPECT_TRUE(inBackMode());
    tap("actionBarButton");
    waitFor("FoodWelcome");
    EXPECT_FALSE(inBackMode());
    EXPECT_FALSE(food().goBackWhenPossible()) << "the main tab history takes over";

    tap("supermarket");
    waitFor("ASSORTIMENT");
    pressBack();
    waitFor("FoodWelcome");
    EXPECT_FALSE(inBackMode());

    tap("restaurants");
    tap("restaurantButton3");
    tap("KIDSONLY");
    waitFor("iconHolder");
    // On a phone the popup content is a screen of the section, so the tab button has to lead out
    // of it as well.
    if (!onPhone())
        tap("closeButton");
    tap("tab2");
    waitFor("FoodWelcome");
    EXPECT_FALSE(inBackMode()) << "the section's tab button brings its start back";
    tap("restaurants");
    waitFor("restaurantButton3");
    // The overview opens afresh: the restaurant visited before must not come back with it.
    EXPECT_FALSE(sees("RestaurantView"));
}

TEST_P(FoodViewTest, OpeningHoursOpenWhenTheyArriveUnderTheRestaurantsName)
{
    openFood();
    tap("delivery");
    waitFor("PIZZADELIVERY");
    EXPECT_FALSE(sees("extraButton")) << "whatever its row says";
    EXPECT_FALSE(sees("logoholder"));
    EXPECT_EQ(qobject_cast<TipSlider *>(waitFor("tipslider").item)->tips().size(), 2);
    food().contentButtonPressed("OPENINGHOURS");
    waitFor(localized("NO_OPENINGHOURS_MESSAGE"));
    EXPECT_TRUE(sees("Delivery"));
    pressBack();
    if (!onPhone())
        tap("closeButton");

    tap("actionBarButton");
    tap("restaurants");
    tap("restaurantButton3");
    waitFor("RestaurantView");
    // Nothing is awaited between asking for the hours and leaving, so the answer finds its popup
    // already ended. Settling afterwards gives a late popup the chance to appear before its
    // absence is checked.
    food().contentButtonPressed("OPENINGHOURS");
    food().gotoIndexZero();
    driver().settle();
    EXPECT_FALSE(sees("listTitle")) << "hours for a popup that ended open nothing";
    tap("restaurants");
    tap("restaurantButton3");
    tap("OPENINGHOURS");
    waitFor("listTitle");
    EXPECT_TRUE(sees("17.00 - 22.00"));
}

TEST_P(FoodViewTest, AContentButtonOpensOnePopupWithItsOwnContent)
{
    openFood();
    tap("restaurants");
    tap("restaurantButton3");
    waitFor("RestaurantView");
    tap("KIDSONLY");
    waitFor("iconHolder");
    EXPECT_TRUE(shownTexts().join(' ').contains("Children choose from their own menu"));
    EXPECT_TRUE(sees("menuButton"));
    EXPECT_TRUE(sees("noteContentGroup"));
    // A window frames its content itself; on a phone's screen the header draws its own frame.
    EXPECT_EQ(waitFor("imageRoll").bounds.left() - waitFor("borderbox").bounds.left(),
              onPhone() ? HeaderCarousel::defaultBorderWidth() : 0);

    if (onPhone()) {
        EXPECT_TRUE(inBackMode());
        tap("actionBarButton");
        waitFor("RestaurantView");
    } else {
        // Beside the window only what can open shows as live: a second popup cannot, a PDF can.
        EXPECT_FALSE(waitFor("MEALHOPPER").item->isEnabled());
        EXPECT_FALSE(waitFor("extraButton").item->isEnabled());
        EXPECT_TRUE(waitFor("MENU").item->isEnabled());
        tap("closeButton");
        EXPECT_TRUE(waitFor("MEALHOPPER").item->isEnabled());
    }
    tap("MEALHOPPER");
    waitFor(localized("MEALHOPPER"));
    EXPECT_TRUE(shownTexts().join(' ').contains("With the meal service"));
    EXPECT_FALSE(sees("iconHolder"));
    EXPECT_FALSE(sees("noteContentGroup")) << "its row has no note";
    // The simulated phone can call; an iPad cannot, so it shows the number.
    EXPECT_TRUE(sees(onPhone() ? "callButton" : "callTextGroup"));
}

TEST_P(FoodViewTest, ALongNumberWrapsInsideThePopup)
{
    startInPark(1);
    // The number has no spaces, so it can only fit by breaking in the middle.
    const QString number = "+441632960241080055501991234567890123456789012345";
    auto *content = createLayout<FoodPopupContent>("FoodPopupContent", nullptr);
    content->setPhonenumber(number);
    PopupManager::createPopupWithPhoneSupport({.width = 405, .height = 495},
                                              {content, &QM::getMain().navigator()});
    const ScreenItem shown = waitFor(content->phoneText());
    const QRectF frame = waitFor("scrollContainer").bounds;
    EXPECT_TRUE(frame.contains(shown.bounds)) << describe(shown.bounds) << " in " << describe(frame);
    // Text can paint beyond its item while the item itself stays inside the frame, so the painted
    // width needs its own check.
    EXPECT_LE(shown.item->property("paintedWidth").toReal(), shown.bounds.width());
    EXPECT_TRUE(frame.contains(waitFor(onPhone() ? "callButton" : "callTextGroup").bounds));
}

TEST_P(FoodViewTest, LeavingARestaurantTakesItsPopupAlong)
{
    openFood();
    tap("restaurants");
    tap("restaurantButton3");
    waitFor("RestaurantView");
    tap("MEALHOPPER");
    waitUntil([this] { return shownTexts().join(' ').contains("With the meal service"); });
    // A tablet's content window lets taps through to the section's own back button.
    tap("actionBarButton");
    // One tap leads to different places: on a phone it closes the popup's screen, on a tablet it
    // leaves the restaurant behind the window.
    waitFor(onPhone() ? "RestaurantView" : "RestaurantOverviewView");
    driver().settle();
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_FALSE(shownTexts().join(' ').contains("With the meal service"));

    // The tablet is back at the overview and has to enter the restaurant again; the phone is still
    // in it.
    if (!onPhone())
        tap("restaurantButton3");
    tap("KIDSONLY");
    waitFor("iconHolder");
    EXPECT_TRUE(shownTexts().join(' ').contains("Children choose from their own menu"));
}

TEST_P(FoodViewTest, TheHeaderRestsBelowAnyPopupAndGoesOnAfterIt)
{
    openFood();
    tap("restaurants");
    tap("restaurantButton3");
    const auto *strip = waitFor("imageHeader").item->findChild<PagedStrip *>();
    // Lets one full cycle and its animation pass on the test clock, waits for any slide to end,
    // then tells the page in front. It gives 0 while the popup rests the header and 1 once it is
    // closed, so the time spent under the popup is not caught up.
    const auto pageAfterACycle = [this, strip] {
        clock.advance(HeaderCarousel::cycleTimeInMiliseconds + HeaderCarousel::animatorTime);
        waitUntil([strip] { return !strip->isSliding(); });
        return strip->leadingPage();
    };
    tap("OPENINGHOURS");
    waitFor("listTitle");
    EXPECT_EQ(pageAfterACycle(), 0);
    tap(onPhone() ? "actionBarButton" : "closeButton");
    waitFor("RestaurantView");
    EXPECT_EQ(pageAfterACycle(), 1);
}

TEST_P(FoodViewTest, EachScreenKeepsItsOwnButtonsAcrossRotationsAndVisits)
{
    openFood();
    tap("restaurants");
    tap("restaurantButton3");
    waitFor("RestaurantView");
    const QStringList restaurant{"OPENINGHOURS", "MENU", "KIDSONLY", "MEALHOPPER", "PROMOTIONS"};
    EXPECT_EQ(contentButtons(), std::pair(restaurant, onPhone() ? 2 : 3));

    // Another sub tab has content buttons of its own; the visit makes sure they do not end up
    // among the restaurant's.
    if (!onPhone()) {
        tap("subTab2");
        waitFor("ASSORTIMENT");
        tap("subTab1");
        waitFor("RestaurantView");
    }
    // Turning a phone makes room for three buttons in a row instead of two, and turning it back
    // must restore two. The tablet keeps three either way.
    rotate();
    EXPECT_EQ(contentButtons(), std::pair(restaurant, 3)) << "the rows follow the width";
    rotate();
    EXPECT_EQ(contentButtons(), std::pair(restaurant, onPhone() ? 2 : 3));
}

TEST_P(FoodViewTest, TipsMoveOnePageAtATime)
{
    openFood();
    tap("restaurants");
    tap("restaurantButton3");
    auto *slider = qobject_cast<TipSlider *>(waitFor("tipslider").item);
    ASSERT_EQ(slider->tips().size(), 3);
    EXPECT_FALSE(sees("left"));
    // With three tips the pages run from 0 to 2. Right leads to 1 with both arrows, right again to
    // 2 where the right arrow goes, and left back to 1.
    for (const auto &[arrow, page, left, right] :
         {std::tuple{"right", 1, true, true}, {"right", 2, true, false}, {"left", 1, true, true}}) {
        // Ends the slide of the previous round first; otherwise this round's own tap would be the
        // one ignored.
        clock.advance(TipSlider::slideDuration);
        tap(arrow);
        // A second tap while the slide is under way must change nothing: from page 0 the result is
        // 1, not 2. At the last page the arrow is already gone and there is nothing to tap.
        if (sees(arrow))
            tap(arrow);
        EXPECT_EQ(slider->currentPage(), page) << "a tap during the slide is ignored";
        EXPECT_EQ(sees("left"), left);
        EXPECT_EQ(sees("right"), right);
    }
}

TEST_P(FoodViewTest, APromotionOpensWithItsOwnRow)
{
    openFood();
    tap("events");
    waitFor("PromotionsView");
    EXPECT_TRUE(shownTexts().join(' ').contains("Two pizzas, one price"));
    for (const char *tabletOnly : {"logo", "imageDivider", "logoDivider"})
        EXPECT_EQ(sees(tabletOnly), !onPhone()) << tabletOnly;
    // The argument is a position in the list, whereas the value remembered is 12, so the two must
    // not be mixed up.
    qobject_cast<PromotionsView *>(food().activeSubView())->openPromotion(1);
    EXPECT_EQ(PromotionsView::lastSelectedPromoIndex, 12);
    waitFor(localized("PROMOTIONS"));
    EXPECT_TRUE(shownTexts().join(' ').contains("Every Saturday The Flipping Fox makes a free pancake"));
}

// The device is chosen in the constructor, before a test starts the app. These cases need the
// tablet, where a popup is a window with the section still in reach beside it.
class FoodWindowTest : public AppTest {
protected:
    FoodWindowTest() { useDevice("ipad"); }

    // Settling first lets a closing window finish and a late one show up. The manager and the
    // screen are both asked, as neither alone proves that the content has gone.
    void expectClosed()
    {
        driver().settle();
        EXPECT_FALSE(PopupManager::hasOpenPopups());
        EXPECT_FALSE(sees("iconHolder"));
    }
};

TEST_F(FoodWindowTest, ATapBesideAWindowActsAndTakesTheWindowAlong)
{
    startInPark();
    openFoodWindow();
    tap("subTab2");
    waitFor("SupermarktView");
    expectClosed();

    // The first sub tab still holds the restaurant, so its content button can be tapped without
    // walking there again.
    tap("subTab1");
    tap("KIDSONLY");
    waitFor("iconHolder");
    tap("tab1");
    waitFor("MapView");
    expectClosed();

    tap("tab2");
    tap("KIDSONLY");
    waitFor("iconHolder");
    // Tapped from another section this tab returned to the restaurant; tapped while food is
    // already active it leads to the welcome page, which is why the restaurant is then opened
    // anew.
    tap("tab2");
    waitFor("FoodWelcome");
    expectClosed();

    tap("restaurants");
    tap("restaurantButton3");
    tap("KIDSONLY");
    waitFor("iconHolder");
    tap("callout_morebutton");
    tap("MORE_INFO_OPTION_PARK");
    waitFor("ParkView");
    expectClosed();

    // Hours on their way open over no other screen.
    tap("tab2");
    waitFor("RestaurantView");
    auto *main = qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView());
    auto *food = qobject_cast<FoodView *>(main->mainNavigator().activeView());
    food->contentButtonPressed("OPENINGHOURS");
    // Switched in code right after the request, so the hours are still awaited when the restaurant
    // is left.
    food->subNavigator()->tapTab(FoodView::TABBARINDEX_FOOD_EVENTS);
    waitFor("PromotionsView");
    expectClosed();
    EXPECT_FALSE(sees("listTitle"));
    // Buttons go dead while a window is open, so a live one here shows that no window is still
    // counted as open.
    EXPECT_TRUE(waitFor("button").item->isEnabled());
}

TEST_F(FoodWindowTest, WithoutHoursALongNameWrapsWithinTheWindow)
{
    start();
    const QString name = "Pannenkoekenhuis De Vrolijke Molenaar aan het Heidemeer";
    QQuickItem *content = show("NoOpeningHours { width: 300; listTitle: '" + name.toUtf8() + "' }");
    int nameLines = 0;
    for (const QQuickItem *text : content->findChildren<QQuickItem *>()) {
        // Only text items have this property; for others the value is invalid and they are
        // skipped.
        if (!text->property("truncated").isValid())
            continue;
        // Brought into the coordinates of the content, so that nested texts can be held against
        // its width of 300.
        const QRectF box = text->mapRectToItem(content, text->boundingRect());
        EXPECT_GE(box.left(), 0) << describe(text);
        EXPECT_LE(box.right(), 300) << describe(text);
        EXPECT_FALSE(text->property("truncated").toBool()) << describe(text);
        if (text->property("text") == name)
            nameLines = text->property("lineCount").toInt();
    }
    // Starting from 0, this also fails when no text carries the name, not only when the name stays
    // on one line.
    EXPECT_GT(nameLines, 1);
}

// Needs no running app, as the conversion is a static function from text to text.
TEST(FoodPopupContentTest, BodyTextKeepsSimpleMarkupAndLoadsNothing)
{
    // An entity already written is not escaped twice, while a bare less-than sign is, and a line
    // feed becomes br. A greater-than sign within a quoted attribute does not end its tag. Of 5000
    // nested tags those beyond the limit are dropped, the text stays, and the ones kept are
    // closed.
    for (const auto &[body, styled] : std::initializer_list<std::pair<QString, QString>>{
             {"Kids <B class='x'>eat</b> free<br/>today", "Kids <b>eat</b> free<br>today"},
             {"<img src=\"http://example.com/a.png\">menu", "menu"},
             {"<a href='tel:1'>call</a> & <p style=\"color:red\">go</p>", "call &amp; <p>go</p>"},
             {"1 < 2 &amp; 3 > 2\nnext", "1 &lt; 2 &amp; 3 &gt; 2<br>next"},
             {"<i>never closed", "<i>never closed</i>"},
             {"<script>alert(1)</script><style>p{}</style><p title='a > b'>menu</p>", "<p>menu</p>"},
             {QString("<b>").repeated(5000) + "deep",
              QString("<b>").repeated(InputLimits::MaxHtmlNesting) + "deep"
                  + QString("</b>").repeated(InputLimits::MaxHtmlNesting)},
         })
        EXPECT_EQ(FoodPopupContent::toStyledText(body), styled) << body.toStdString();
}

} // namespace
