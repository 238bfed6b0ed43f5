/*
 * Probes small helpers right at the values where their answer changes: density, splash picture,
 * week number, phone link and device kind. The plain tests call static functions directly, while
 * those on the fixture first start the app because the answer depends on the device or the clock.
 * The device or its size is chosen before start().
 */
#include "app/QMSplashScreen.h"
#include "core/QM.h"
#include "support/AppTest.h"
#include "utils/DateUtils.h"
#include "utils/PhoneUtils.h"
#include "utils/graphics/Pictures.h"

namespace {

using UtilsTest = AppTest;

TEST(DensityTest, TheClassesChangeAtTheirThresholds)
{
    // Pairs such as 199 and 200 sit on both sides of a threshold, so a limit that moves by one
    // fails here.
    const QMap<int, int> classes{{120, 160}, {199, 160}, {200, 240}, {279, 240}, {280, 320},
                                 {399, 320}, {400, 480}, {559, 480}, {560, 640}};
    for (const auto &[dpi, expected] : classes.asKeyValueRange())
        EXPECT_EQ(Density::forDpi(dpi).dpi, expected) << dpi;
}

TEST(DensityTest, EachVariantIsThePictureAtItsScale)
{
    const QStringList files{"topbar_bg", "hdpi/topbar_bg", "topbar_bg_HD", "xxhdpi/topbar_bg",
                            "xxxhdpi/topbar_bg"};
    // The index runs along with DensityClasses, so the file names must stand in the same order as
    // the classes.
    for (qsizetype index = 0; const Density &density : DensityClasses) {
        const QString path = Pictures::variant("topbar/topbar_bg", density).path();
        EXPECT_EQ(path, "/images/topbar/" + files[index++] + ".png");
        EXPECT_EQ(QImage(':' + path).width(), 64 * density.scaleFactor);
    }
}

TEST(SplashTest, ThePictureFollowsTheLongerSide)
{
    const QMap<int, QString> families{
        {1004, "Ipad"},  {480, "Iphone"}, {960, "Iphone"}, {1136, "Iphone5"}, {770, "AndroidPortrait5_3"},
        {771, "Default"}};
    for (const auto &[resolution, family] : families.asKeyValueRange()) {
        EXPECT_EQ(QMSplashScreen::pictureFor(true, resolution), "SplashImage" + family + "Landscape");
        EXPECT_TRUE(QFile::exists(":/splash/" + QMSplashScreen::pictureFor(false, resolution) + ".jpg"));
    }
}

TEST(DateUtilsTest, WeekOneEndsOnTheFirstSundayFromTheFourthOfJanuary)
{
    // 4 January is a Sunday in 2026 and a Saturday in 2025.
    const QMap<QDate, int> weeks{{{2026, 1, 4}, 1}, {{2026, 1, 5}, 2},    {{2025, 1, 5}, 1},
                                 {{2025, 1, 6}, 2}, {{2025, 12, 30}, 53}, {{2027, 1, 2}, 1}};
    // Week 1 of 2025 ends on 5 January, so week 52 ends 51 weeks later on 28 December and the 30th
    // falls in week 53.
    for (const auto &[date, week] : weeks.asKeyValueRange())
        EXPECT_EQ(DateUtils::weekOf(date), week) << describe(date);
}

TEST_F(UtilsTest, TheWeekIsKeptForTheRun)
{
    start();
    const int week = DateUtils::getCurrentWeek();
    // Ten days later lies in another week, so an equal answer can only come from the first call.
    clock.setNow(clock.now().addDays(10));
    EXPECT_EQ(DateUtils::getCurrentWeek(), week);
    EXPECT_EQ(DateUtils::intToLocalizedDayOfWeek(0), "Sunday");
    EXPECT_THROW(DateUtils::intToLocalizedDayOfWeek(7), std::invalid_argument);
}

TEST_F(UtilsTest, EachDeviceCallsInItsOwnWayOrNotAtAll)
{
    const QMap<QString, QStringList> links{
        {"android-phone", {"tel:123"}}, {"iphone", {"tel://123"}}, {"ipad", {}}};
    for (const auto &[name, expected] : links.asKeyValueRange()) {
        useDevice(name);
        start();
        // The space must be gone from the link: "12 3" becomes 123.
        PhoneUtils::call("12 3");
        EXPECT_EQ(device().openedAddresses(), expected) << describe(name);
    }
}

TEST_F(UtilsTest, ATabletHasASmallerSideOfAtLeast500)
{
    // 499 is the largest smaller side of a phone, 500 the smallest of a tablet.
    for (const int side : {499, 500}) {
        options.model.size = {side, 900};
        start();
        EXPECT_EQ(QM::isPhone(), side < 500);
        EXPECT_EQ(QM::isLandscape(), side >= 500) << "tablets run sideways";
    }
}

} // namespace
