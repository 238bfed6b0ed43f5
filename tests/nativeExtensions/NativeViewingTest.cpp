#include "nativeExtensions/NativeViewing.h"

#include "core/QM.h"
#include "core/QMConstants.h"
#include "nativeExtensions/NativeVideoViewer.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"

namespace {

using ShopTest = AppTestOnDevices;
RUN_ON_PHONE_AND_TABLET(ShopTest);

TEST_P(ShopTest, OpensOverTheCurrentTabAndAgainAfterClosing)
{
    startInPark(5, "de_DE");
    tap("tab3");
    rotate();
    for (int visit = 0; visit < 2; ++visit) {
        if (onPhone())
            tap("callout_morebutton");
        tap(onPhone() ? "VIEW_SHOP" : "tab8");
        waitFor("viewerPage");
        EXPECT_EQ(QM::isLandscape(), !onPhone());

        pressBack();
        tap("viewerNoButton");
        tap("viewerCloseButton");
        tap("viewerYesButton");
        waitFor("OpeningHoursView");
        EXPECT_TRUE(QM::isLandscape());
    }
    const QString page =
        server.origin() + "/mobile.php?taal=DE&device=" + (onPhone() ? "phone" : "tablet") + "&park=5";
    EXPECT_EQ(device().openedAddresses(), QStringList({page, page}));
}

using NativeViewingTest = AppTest;

TEST_F(NativeViewingTest, OnlyWebAddressesOpenAndOnlyOnAKnownSystem)
{
    start();
    NativeViewing viewing;
    NativeVideoViewer video;
    for (const char *address :
         {"file:///etc/passwd", "javascript:alert(1)", "qrc:/data/parks.xml", "intent://scan/#Intent;end",
          "content://media/1", "tel:0612", "mailto:guest@example.com", "menu.pdf", "about:blank", ""}) {
        EXPECT_FALSE(viewing.openWebPage(address, "Title")) << address;
        EXPECT_FALSE(viewing.openPdf(address, "Title")) << address;
        EXPECT_FALSE(video.openVideoWithURL(address, {})) << address;
        // Refused by the app itself, before any viewer of the system sees it.
        EXPECT_EQ(log.text().count(QString("'%1' is not a web address").arg(address)), 3) << address;
    }

    options.model.manufacturer = "Other";
    start();
    EXPECT_FALSE(viewing.openWebPage(server.origin(), "Title"));
    EXPECT_TRUE(device().openedAddresses().isEmpty());
}

TEST_F(NativeViewingTest, WhatCannotBeShownSaysSoAndCanBeClosed)
{
    server.route("/broken.pdf", demo::Reply{"This is no PDF."});
    start();
    NativeViewing viewing;
    const auto expectError = [&](const char *key) {
        waitFor(localized(key));
        tap("viewerOkButton");
        EXPECT_FALSE(viewing.isOpen());
    };

    EXPECT_TRUE(viewing.openPdf(server.origin() + "/broken.pdf", "Menu"));
    expectError("PDF_VIEWER_NO_PDF_HANDLER");
    EXPECT_TRUE(viewing.openPdf(server.origin() + "/missing.pdf", "Menu"));
    expectError("PDF_VIEWER_GENERAL_ERROR");
    EXPECT_TRUE(viewing.openWebPage("http://127.0.0.1:2/", "Page"));
    expectError("PDF_VIEWER_GENERAL_ERROR");
}

TEST_F(NativeViewingTest, EachDocumentShowsItsOwnPagesAndTakesItsFileAlong)
{
    start();
    NativeViewing viewing;
    // The title band of the first page: dark green on one demo menu, light green on the other.
    const auto titleColourOf = [&](const QString &menu) {
        EXPECT_TRUE(viewing.openPdf(server.origin() + "/menus/en/" + menu, "Menu"));
        waitFor("viewerPage");
        QColor colour;
        waitUntil([&] {
            colour = device().window().grabWindow().pixelColor(20, 85);
            return colour.green() > colour.red() + 40;
        });
        tap("viewerCloseButton");
        waitUntil([&] { return !viewing.isOpen(); });
        return colour;
    };

    EXPECT_NE(titleColourOf("ember_oak.pdf"), titleColourOf("kids.pdf"));
    EXPECT_EQ(QDir(storagePath()).entryList({".viewer*"}, QDir::Hidden | QDir::Files), QStringList());
}

// The viewer's bar is 48 design units high; what lies below it is the page.
TEST_F(NativeViewingTest, AtHighDensityAPageKeepsItsDesignSizeAtFullResolution)
{
    server.route(
        "/lines.html",
        demo::Reply{"<body style='margin:0;background:#fff'>"
                    "<div style='width:180px;height:100px;background:#0f0'></div>"
                    "<div style='margin-left:100px;width:0.3334px;height:50px;background:#000'></div>",
                    "text/html"});
    options.dpi = 480;
    start();
    NativeViewing viewing;
    ASSERT_TRUE(viewing.openWebPage(server.origin() + "/lines.html", "Page"));
    waitFor("viewerPage");
    QImage page;
    waitUntil([&] {
        page = device().window().grabWindow();
        return page.pixelColor(10, 150) == QColor(0, 255, 0);
    });

    // Magnified by three, like every other size: the block is 540 by 300 pixels.
    EXPECT_EQ(page.pixelColor(538, 441), QColor(0, 255, 0));
    EXPECT_EQ(page.pixelColor(541, 300), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(400, 445), QColor(255, 255, 255));
    // A third of a design unit is one whole pixel: the page is drawn at the window's own resolution.
    QStringList line;
    for (int x = 299; x <= 301; ++x)
        line << page.pixelColor(x, 500).name();
    EXPECT_EQ(line, QStringList({"#ffffff", "#000000", "#ffffff"}));
}

TEST_F(NativeViewingTest, AtHighDensityAFilmPlays)
{
    options.dpi = 480;
    start();
    NativeVideoViewer viewer;
    ASSERT_TRUE(viewer.openVideoWithURL(QMConstants::QMVideoStreamURL() + "lakeside.webm", ""));
    waitFor("viewerPage");
    // The demo film is a lake under a sky; before it plays, the player is black.
    waitUntil([&] {
        const QColor middle = device().window().grabWindow().pixelColor(540, 1080);
        return middle.lightness() > 60;
    });
    tap("viewerCloseButton");
}

TEST_F(NativeViewingTest, ATallPageOpensAtItsTop)
{
    useDevice("android-tablet");
    start();
    NativeViewing viewing;
    ASSERT_TRUE(viewing.openPdf(server.origin() + "/menus/en/ember_oak.pdf", "Menu"));
    waitFor("viewerPage");
    // The first page is taller than the window; its title band, dark green, is at its top.
    waitUntil([&] {
        const QColor band = device().window().grabWindow().pixelColor(640, 100);
        return band.green() > band.red() + 40 && band.green() < 200;
    });
}

} // namespace
