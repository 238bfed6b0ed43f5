/*
 * Exercises the frame around the park's sections: tab bar, More and settings menus, Back, popups
 * and the web shop. Most tests start in a park, change tabs or open something over them, go back,
 * and compare the selected tab. That tab comes from the navigator's active view, while the order
 * of earlier tabs lives in a history that Back consumes and the background empties. The last test
 * checks that a screen pushed on a phone is destroyed when it is left.
 */
#include "core/QM.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Layouts.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "utils/ScreenUtils.h"
#include "views/QMMainTabBarView.h"

#include <QFontMetricsF>

namespace {

class MainScreenTest : public AppTestOnDevices {
protected:
    // Call this only while the tab view is the active one. With a pushed screen on top the cast
    // gives null.
    static int selectedTab()
    {
        return qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView())
            ->mainNavigator()
            .selectedIndex();
    }

    /// The map, then the hours, then the web shop over them.
    void openTheShopAfterTwoTabs()
    {
        // Leaves the tabs 0 and 1 in the history below tab 3, which the tests of the shop walk
        // back through.
        tap("tab1");
        tap("tab3");
        if (onPhone())
            tap("callout_morebutton");
        tap(onPhone() ? "VIEW_SHOP" : "tab8");
        waitFor("viewerPage");
    }

    void closeTheShop()
    {
        // The viewer asks for confirmation, so closing takes two taps.
        tap("viewerCloseButton");
        tap("viewerYesButton");
        waitFor("OpeningHoursView");
    }

    QList<int> tabButtons()
    {
        // Goes through the indexes in ascending order, so expected lists must be sorted the same
        // way.
        QList<int> shown;
        for (int index = 0; index <= MainTabs::TABBARINDEX_SHOP; ++index) {
            if (sees("tab" + QString::number(index)))
                shown << index;
        }
        return shown;
    }

    void choose(const QString &menu, const QString &row)
    {
        tap(menu);
        tap(row);
    }
};

RUN_ON_PHONE_AND_TABLET(MainScreenTest);

TEST_P(MainScreenTest, ShowsTheTabsThatFitTheDeviceAndThePark)
{
    // A tablet's wider bar has room for two more tabs.
    QList<int> expected = onPhone() ? QList{1, 2, 3, 4} : QList{1, 2, 3, 4, 7, 8};
    startInPark(1);
    waitFor("tab2");
    EXPECT_EQ(tabButtons(), expected);
    // However long its label, every button of the bar gets the same share of it.
    const qreal moreWidth = waitFor("callout_morebutton").bounds.width();
    for (const int index : expected)
        EXPECT_NEAR(waitFor("tab" + QString::number(index)).bounds.width(), moreWidth, 1) << index;
    // The build label lies in the corner, 5 pixels in from both edges.
    const qreal scale = ScreenUtils::scaleFactor();
    // The label grows with the scale while the margin does not: at a scale of 2 it measures 300 by
    // 20, with its left edge 305 pixels from the right of the screen.
    EXPECT_EQ(
        waitFor("buildLabel").bounds,
        QRectF(QM::getWidth() - 150 * scale - 5, QM::getHeight() - 10 * scale - 5, 150 * scale, 10 * scale));
    // Its letters stay below the letters of the last tab's caption.
    const auto baseline = [](const QQuickItem *text) {
        // Maps into the scene, since the two texts compared have different parents.
        return text->mapToScene({0, text->baselineOffset()}).y();
    };
    const QQuickItem *label = waitFor("buildLabel").item;
    // Baseline minus capital height is the top of the label's letters. Vertical positions grow
    // downwards, so that top must be greater than the caption's baseline.
    EXPECT_GT(baseline(label) - QFontMetricsF(label->property("font").value<QFont>()).capHeight(),
              baseline(waitFor(localized("MORE_INFO_MENU_LABEL")).item));

    constexpr int ParkWithoutFood = 4;
    startInPark(ParkWithoutFood);
    // The phone number arrives with the park's data, so the tabs are counted only after it is
    // there.
    waitUntil([] { return !ParkManager::getInstance().activePark()->getPhoneNumber().isEmpty(); });
    expected.removeOne(2);
    EXPECT_EQ(tabButtons(), expected);
}

TEST_P(MainScreenTest, TheMoreMenuReachesTheHiddenSections)
{
    startInPark();
    choose("callout_morebutton", "MORE_INFO_OPTION_DISCOUNT");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_DISCOUNT);
    choose("callout_morebutton", "MORE_INFO_OPTION_PARK");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_PARK);

    tap("callout_morebutton");
    EXPECT_EQ(sees("VIEW_NEWS"), onPhone());
    // The first Back belongs to the open menu, so the tab must stay as it is.
    pressBack();
    EXPECT_FALSE(sees("moreList"));
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_PARK);

    tap("actionBarButton");
    EXPECT_EQ(selectedTab(), MainTabs::TABBARINDEX_HOME);
}

TEST_P(MainScreenTest, BackWalksTheLastTenTabs)
{
    startInPark();
    tap("tab1");
    tap("tab3");
    // The first Back after this key undoes only what the key did, which is why 3 comes first in
    // the list. Then follow 1 and the home, where a further Back changes nothing.
    driver().pressKey(Qt::Key_Menu);
    for (const int expected : {3, 1, 0, 0}) {
        pressBack();
        EXPECT_EQ(selectedTab(), expected);
    }

    // Eleven changes from the home leave the tabs 0, 1, 3, 1 and so on up to 3. Only the last ten
    // are kept, so the 0 is lost and the oldest entry is 1.
    for (int change = 0; change < 11; ++change)
        tap(change % 2 == 0 ? "tab1" : "tab3");
    for (int press = 0; press < 11; ++press)
        pressBack();
    EXPECT_EQ(selectedTab(), 1) << "the home has dropped out of the history";

    tap("tab3");
    // Tab 1 lies in the history at this point; Back would return to it if the background had not
    // emptied the list.
    device().setForeground(false);
    device().setForeground(true);
    pressBack();
    EXPECT_EQ(selectedTab(), 3) << "the background empties the history";
}

TEST_P(MainScreenTest, TheWebShopKeepsTheHistory)
{
    startInPark();
    // On Android the shop deactivates the app, which has not gone to the background for that.
    openTheShopAfterTwoTabs();
    closeTheShop();
    // The visit to the shop must neither add an entry nor remove one.
    for (const int expected : {1, 0}) {
        pressBack();
        EXPECT_EQ(selectedTab(), expected);
    }
}

TEST_P(MainScreenTest, OnIOSTheBackgroundEmptiesTheHistoryAlsoWhileTheWebShopShows)
{
    // An iOS viewer leaves the app active: a deactivation while it shows is a trip to the background.
    useDevice(onPhone() ? "iphone" : "ipad");
    startInPark();
    openTheShopAfterTwoTabs();
    device().setForeground(false);
    device().setForeground(true);
    closeTheShop();
    // The tabs visited before the shop are forgotten, so Back stays on tab 3.
    pressBack();
    EXPECT_EQ(selectedTab(), 3);
}

TEST_P(MainScreenTest, AnOpenPopupRefusesTabChangesAndBack)
{
    startInPark();
    tap("tab1");
    // With the alert open, neither the request for tab 3 nor Back may move the selection away from
    // tab 1.
    PopupManager::createAlert("Title", "Message");
    openTab(3);
    pressBack();
    EXPECT_EQ(selectedTab(), 1);
}

TEST_P(MainScreenTest, AboutAndIntroductionComeBackToTheSameTab)
{
    startInPark();
    tap("tab3");
    // The second visit shows that leaving the first one put the menu and the tab back in working
    // order.
    for (int visit = 0; visit < 2; ++visit) {
        choose("settingsMenu", "SETTINGS_OPTION_ABOUT");
        EXPECT_TRUE(shownTexts().join(' ').contains("Version " + QM::getAppVersion()));
        tap(onPhone() ? "backButton" : "closeButton");
    }

    choose("settingsMenu", "SETTINGS_OPTION_INFO");
    pressBack();
    // Back ends the introduction on a phone. On a tablet it stays open and needs its own button.
    EXPECT_EQ(sees("firstRunContent"), !onPhone()) << "Back closes the screen, not the window";
    if (!onPhone())
        tap("firstRunButton");
    waitFor("OpeningHoursView");
}

TEST_P(MainScreenTest, TheSettingsLeadToAnotherParkOrLanguage)
{
    startInPark();
    choose("settingsMenu", "SETTINGS_OPTION_PARK");
    // The park is given up as soon as the list is asked for, before another one is chosen.
    EXPECT_EQ(ParkManager::getInstance().activePark(), nullptr);
    pressBack();
    EXPECT_FALSE(sees("backButton"));
    tap("park2");
    waitFor("ParkHomeView");

    choose("settingsMenu", "SETTINGS_OPTION_LANG");
    tap("language_de_DE");
    tap("park2");
    // The German caption proves that the new language reached the sections and not just the list
    // of parks.
    waitFor("Zeiten");
}

TEST_P(MainScreenTest, LeavingTheParkClosesTheWindowsOfItsSections)
{
    startInPark();
    openFoodWindow();
    choose("settingsMenu", "SETTINGS_OPTION_PARK");
    waitFor("parksList");
    // A window left open would lie over the list of parks and, as a popup, refuse tab changes in
    // the next park.
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_FALSE(sees("iconHolder"));
}

TEST_P(MainScreenTest, RefreshDeletesTheCacheOnlyWhenAccepted)
{
    startInPark();
    choose("settingsMenu", "SETTINGS_OPTION_REFRESH");
    // Declining must leave the cache alone, which is checked before the same dialog is accepted.
    tap("cancelButton");
    EXPECT_TRUE(QFile::exists(storagePath("cache")));

    choose("settingsMenu", "SETTINGS_OPTION_REFRESH");
    tap("acceptButton");
    waitFor("languagesList");
    EXPECT_FALSE(QFile::exists(storagePath("cache")));
    // The app goes back to the choice of language, yet the stored one survives the refresh.
    EXPECT_EQ(stored(".QMLanguage"), "en_US");
}

using PhonePopupTest = AppTest;

TEST_F(PhonePopupTest, ContentIsPushedAsAScreenThatLeavesNothingBehind)
{
    startInPark();
    ViewNavigator &navigator = QM::getMain().navigator();
    // On a phone no popup object is made, hence the null result: the content goes to the navigator
    // as a screen. The guarded pointer turns null when that screen destroys the content, which
    // shows whether anything was left behind.
    const auto push = [&navigator] {
        QPointer content = createLayoutItem("AboutContent", nullptr);
        EXPECT_EQ(PopupManager::createPopupWithPhoneSupport({}, {content, &navigator}), nullptr);
        return content;
    };

    const QPointer content = push();
    waitFor("aboutContent");
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    pressBack();
    waitFor("ParkHomeView");
    EXPECT_TRUE(content.isNull());

    // The same content is left by other ways than Back, here through the action bar and below by
    // leaving the park.
    push();
    tap("actionBarButton");
    waitFor("ParkHomeView");

    push();
    tap("settingsMenu");
    tap("SETTINGS_OPTION_PARK");
    waitFor("parksList");
    // Only the list of parks may remain on the navigator.
    EXPECT_EQ(navigator.length(), 1) << "the closed park's screen must not stay below";
}

} // namespace
