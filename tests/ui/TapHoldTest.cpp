#include "core/MainTabs.h"
#include "managers/park/ParkManager.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "views/ScheduleViews.h"

namespace {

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
