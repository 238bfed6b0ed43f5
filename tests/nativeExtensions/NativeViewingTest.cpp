#include "nativeExtensions/NativeViewing.h"

#include "core/QM.h"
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
    for (const char *address : {"file:///etc/passwd", "javascript:alert(1)", "qrc:/data/parks.xml", ""}) {
        EXPECT_FALSE(viewing.openWebPage(address, "Title")) << address;
        EXPECT_FALSE(viewing.openPdf(address, "Title")) << address;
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
        EXPECT_TRUE(viewing.openPdf(server.origin() + "/menus/" + menu, "Menu"));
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

} // namespace
