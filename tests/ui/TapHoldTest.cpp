#include "core/MainTabs.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "ui/TapRules.h"
#include "views/ScheduleViews.h"

namespace {

int selectedTab()
{
    return qobject_cast<QMMainTabBarView *>(QM::getMain().navigator().activeView())
        ->mainNavigator()
        .selectedIndex();
}

/// A guest's quick double tap on something that goes at the first tap.
class TapHoldTest : public AppTestOnDevices {
protected:
    /// The second tap comes once the screen `gone`, if given, has left the stage: a finger is slower than a
    /// screen's change.
    void doubleTap(const QString &target, const QString &gone = {})
    {
        const QPointF at = waitFor(target).visibleBounds.center();
        for (int tap = 0; tap < 2; ++tap) {
            if (tap == 1 && !gone.isEmpty())
                waitUntil([&gone] {
                    const auto *view = itemNamed<QQuickItem>(gone);
                    return !view || !view->isVisible();
                });
            driver().touch(QEventPoint::Pressed, {at});
            driver().touch(QEventPoint::Released, {at});
        }
        driver().settle();
    }

    /// A tap at a finger's pace: the screen has not come to rest since the last one.
    void tapAtOnce(QPointF at)
    {
        driver().touch(QEventPoint::Pressed, {at});
        driver().touch(QEventPoint::Released, {at});
    }
    /// As soon as it is drawn, before any motion or hold has ended.
    QRectF assoonAsShown(const QString &target)
    {
        waitUntil([&] { return driver().find(target).has_value(); });
        return driver().find(target)->visibleBounds;
    }

    void expectOnParkList()
    {
        EXPECT_TRUE(sees("parksList"));
        EXPECT_FALSE(sees("LoadingView"));
        EXPECT_EQ(ParkManager::getInstance().activePark(), nullptr);
    }
};

RUN_ON_PHONE_AND_TABLET(TapHoldTest);

TEST_P(TapHoldTest, TheSecondTapOnAClosingAlertOpensNoParkBelowIt)
{
    servePackage({.files = {demo::PackageFile::of("db.sqlite", QByteArray("No database. ").repeated(100))}});
    store(".QMLanguage", "en_US");
    start();
    // Every park row, so that one of them lies under the button.
    for (const char *park : {"park1", "park8", "park12"}) {
        tap(park);
        waitFor(localized("PARKLOADING_DOWNLOAD_ERROR_MESSAGE"));
        doubleTap("okButton");
        expectOnParkList();
        EXPECT_FALSE(QFile::exists(storagePath(".QMPark")));
    }
}

TEST_P(TapHoldTest, TheSecondTapOnAClosingAlertOpensNoActivityBelowIt)
{
    startInPark();
    tap("tab4");
    waitFor("activityHeader");
    PopupManager::createAlert("Title", "Message");
    // A place on the button with a row below it: on a tablet the button's middle lies between two columns.
    const QRectF button = waitFor("okButton").visibleBounds;
    std::optional<QPointF> over;
    for (const ScreenItem &item : driver().screen()) {
        if (!over && item.name.startsWith("activity") && item.name != "activityHeader"
            && item.visibleBounds.intersects(button))
            over = item.visibleBounds.intersected(button).center();
    }
    ASSERT_TRUE(over) << "no activity lies below the button";
    tapAtOnce(*over);
    tapAtOnce(*over);
    driver().settle();
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_FALSE(sees("activityDetails"));
}

TEST_P(TapHoldTest, ATapOrASwipeOnANewTabActsAtOnce)
{
    // The hold lasts as long as on a phone, longer than the new tab takes to draw.
    options.animationScale = 1;
    startInPark();
    tapAtOnce(waitFor("tab4").visibleBounds.center());
    tapAtOnce(assoonAsShown("activity1").center());
    EXPECT_TRUE(waitFor("activityDetails").item);
    if (onPhone())
        pressBack();
    else
        tap("closeButton");

    tapAtOnce(waitFor("tab3").visibleBounds.center());
    const QRectF view = assoonAsShown("OpeningHoursView");
    const auto days = [] {
        const auto *shown = sectionView<QQuickItem>(MainTabs::TABBARINDEX_TIME);
        return shown ? shown->findChild<ColumnBasedLayoutContainer *>() : nullptr;
    };
    waitUntil([&days] { return days() && days()->numPages() > 1; });
    const QPointF quarter(view.width() / 4, 0);
    driver().drag(view.center() + quarter, view.center() - quarter);
    EXPECT_EQ(days()->currentPage(), 2);
}

TEST_P(TapHoldTest, WhatAKeyChangesHoldsNoTap)
{
    options.animationScale = 1;
    startInPark();
    const QPointF hours = waitFor("tab3").visibleBounds.center();
    tapAtOnce(hours);
    waitUntil([&] { return selectedTab() == MainTabs::TABBARINDEX_TIME; });
    driver().settle();
    // Without the driver's wait, which would outlast a hold.
    device().pressKey(Qt::Key_Menu);
    waitUntil([&] { return selectedTab() == MainTabs::TABBARINDEX_HOME; });
    tapAtOnce(hours);
    waitUntil([&] { return selectedTab() == MainTabs::TABBARINDEX_TIME; });
}

TEST_P(TapHoldTest, AChangeThatComesLateHoldsATapOnlyUntilADoubleTapsTimeHasPassed)
{
    options.animationScale = 1;
    startInPark();
    tap("tab3");
    const QPointF hours = waitFor("tab3").visibleBounds.center();
    // On the tab shown, which changes nothing.
    tapAtOnce(hours);
    // What the tap landed on goes just as a double tap's time runs out, as a slow screen would take its
    // place.
    clock.advance(TapRules::doubleTapInterval());
    MainTabs::active()->navigateToIndex(MainTabs::TABBARINDEX_HOME);
    waitUntil([] { return selectedTab() == MainTabs::TABBARINDEX_HOME; });
    tapAtOnce(hours);
    waitUntil([] { return selectedTab() == MainTabs::TABBARINDEX_TIME; });
}

TEST_P(TapHoldTest, TheSecondTapOnAListRowActsNotOnTheScreenThatReplacesIt)
{
    // Screens change at the pace of a phone's, which is slower than a double tap.
    options.animationScale = 1;
    start();
    pressBack();
    tap("firstRunButton");
    doubleTap("language_en_US", "LanguageSelectionView");
    expectOnParkList();

    startInPark();
    tap("settingsMenu");
    doubleTap("SETTINGS_OPTION_PARK", "QMMainTabBarView");
    expectOnParkList();
}

TEST_P(TapHoldTest, TheSecondTapOnAMoreMenuRowActsNotOnTheSectionItOpens)
{
    options.animationScale = 1;
    startInPark();
    // A phone's menu lists the news, whose cards then lie under its rows; a tablet's lists the discounts.
    const QString option = onPhone() ? "VIEW_NEWS" : "MORE_INFO_OPTION_DISCOUNT";
    if (onPhone()) {
        openTab(MainTabs::TABBARINDEX_NEWS);
        waitFor("newsCard3");
        openTab(MainTabs::TABBARINDEX_HOME);
    }
    tap("callout_morebutton");
    doubleTap(option);
    EXPECT_FALSE(sees("newsContent")) << "no message opened";
    EXPECT_FALSE(sees(option)) << "the menu did not open again";
    EXPECT_TRUE(sees(onPhone() ? "newsCard0" : "discountContainer"));
}

} // namespace
