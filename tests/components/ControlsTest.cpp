/*
 * Builds single controls in a running app and checks their geometry, state and properties. A test
 * sets device or options before start(), creates a control from a QML snippet with show(), then
 * changes it through properties or gestures and compares the outcome. Where a change needs time to
 * take effect, driver().settle() comes between it and the check. The expected numbers rest on a
 * window of 360 by 720, which rotate() turns to 720 by 360, and on lengths that grow with the
 * density, by 1.5 at 240 dpi.
 */
#include "components/ContentImage.h"
#include "components/buttons/CustomCalloutButton.h"
#include "components/containers/supportClasses/OrientedItem.h"
#include "support/AppTest.h"
#include "ui/View.h"
#include "utils/ScreenUtils.h"

#include <QQmlProperty>

namespace {

// Leaves the start of the app to the test bodies, so that they can still choose density and
// device.
class ControlsTest : public AppTest {
protected:
    // Runs ahead of the test body, so the value is stored by the time the app starts.
    void SetUp() override { store(".QMFirstRun", "1"); }

    // Goes through waitFor(), so an item that appears a little later is still found, and reads the
    // bounds afresh at the call.
    QRectF boundsOf(const QString &name) { return waitFor(name).bounds; }
};

TEST_F(ControlsTest, AButtonTakesTheSizeOfItsType)
{
    // The sizes hold for the density of their case, not for 160 dpi: "big" at 240 dpi is 74.75 by
    // 78 times 1.5, which gives 112.125 by 117, and "social" at 480 dpi is 100 by 43 times 3. The
    // type "other" gets the same 147 by 43 as "icon_only".
    struct Case {
        const char *device;
        int dpi;
        QByteArray type;
        QSizeF size;
    };
    for (const Case &c :
         {Case{"iphone", 240, "big", {112.125, 117}}, Case{"ipad", 320, "big", {230, 240}},
          Case{"iphone", 160, "blanco", {80.25, 81}}, Case{"iphone", 480, "social", {300, 129}},
          Case{"iphone", 160, "icon_only", {147, 43}}, Case{"iphone", 160, "other", {147, 43}}}) {
        // Each case starts the app anew, so its device and density have to be in place before
        // start().
        useDevice(c.device);
        options.dpi = c.dpi;
        start();
        EXPECT_EQ(show("QMButton { label: 'Label'; type: '" + c.type + "' }")->size(), c.size)
            << describe(c.type);
    }
}

TEST_F(ControlsTest, AnIconThatIsReadyBesideALabelMovesRightAndStaysThere)
{
    options.dpi = 240;
    start();
    auto *button =
        show(R"(QMButton { type: "small"; label: "Bellen"; icon.source: Pictures.image("food/IconPhone") })");
    // Finds the image by its source, since the button holds other items too, and gives its x
    // within the button. The button is captured by reference, so the lambda follows when the
    // variable is pointed at the second button below. No match gives -1, which equals none of the
    // expected places.
    const auto iconX = [&button] {
        const QVariant icon = QQmlProperty(button, "icon.source").read();
        for (const QQuickItem *image : button->findChildren<QQuickItem *>())
            if (image->inherits("QQuickImage") && image->property("source") == icon)
                return image->mapToItem(button, QPointF()).x();
        return -1.0;
    };
    // The button is 147 wide and the icon 24, both times 1.5: (220.5 - 36) / 2 = 92.25, rounded to
    // 92.
    const qreal centred = std::round((147 * 1.5 - 24 * 1.5) / 2);
    EXPECT_EQ(iconX(), 15);
    // Without its label the icon is centred again but keeps the shift it was given: 92 + 15 = 107.
    button->setProperty("label", "");
    driver().settle();
    EXPECT_EQ(iconX(), centred + 15);

    // Shifted only once the icon reports ready while there is a label.
    button = show(R"(QMButton { type: "small"; icon.source: Pictures.image("food/IconPhone") })");
    EXPECT_EQ(iconX(), centred);
    // This icon was ready before the label came, so it goes from 92 to 0 and gets no shift.
    button->setProperty("label", "Bellen");
    driver().settle();
    EXPECT_EQ(iconX(), 0);
    QQmlProperty icon(button, "icon.source");
    // A new picture has to load, and this time it becomes ready while the label is there, which
    // brings the shift of 15.
    icon.write(QUrl(icon.read().toString().replace("IconPhone", "IconPhoneGreen")));
    driver().settle();
    EXPECT_EQ(iconX(), 15);
}

TEST_F(ControlsTest, TheActionBarGivesFixedColumnsOnlyWithTitleNavigationAndActionContent)
{
    options.dpi = 240;
    start();
    // The item "extra" is parked in a property of the root until it becomes the title content. The
    // bar reads its contents from the View through hostComponent, so the test changes the View and
    // watches the bar.
    QQuickItem *root = show(R"(Item {
        property Item extra: Item { implicitWidth: 80 }
        width: 540
        View {
            id: screen
            title: "Title"
            navigationContent: Item { implicitWidth: 50 }
            actionContent: Item { implicitWidth: 60 }
        }
        QMActionBarSkin { objectName: "bar"; hostComponent: screen; width: parent.width } })");
    auto *bar = root->findChild<QQuickItem *>("bar");
    auto *screen = root->findChild<View *>();
    // Looks the groups up at the call, so the same lambda serves after each change of content.
    const auto widths = [bar] {
        return std::pair(bar->findChild<QQuickItem *>("navigationGroup")->width(),
                         bar->findChild<QQuickItem *>("actionGroup")->width());
    };
    EXPECT_EQ(bar->state(), "titleWithActionAndNavigation");
    EXPECT_EQ(widths(), std::pair(50.0, 60.0));

    // With title, navigation and action content together, both side columns take the wider of the
    // two widths: max(50, 60) = 60. The plain title text gives way to the content, whose group is
    // 80 wide like the item.
    screen->setProperty("titleContent", root->property("extra"));
    EXPECT_EQ(bar->state(), "titleContentWithActionAndNavigation");
    EXPECT_EQ(widths(), std::pair(60.0, 60.0));
    EXPECT_FALSE(bar->findChild<QQuickItem *>("titleDisplay")->isVisible());
    EXPECT_EQ(bar->findChild<QQuickItem *>("titleGroup")->width(), 80);

    // The null is wrapped as a QQuickItem pointer so that the property receives a value of its own
    // type. Once the action content is gone the columns are no longer equal: navigation returns to
    // its own 50 and the action group shrinks to 0.
    screen->setProperty("actionContent", QVariant::fromValue<QQuickItem *>(nullptr));
    EXPECT_EQ(bar->state(), "titleContentWithNavigation");
    EXPECT_EQ(widths(), std::pair(50.0, 0.0));
    screen->setProperty("navigationContent", QVariant::fromValue<QQuickItem *>(nullptr));
    screen->setProperty("titleContent", QVariant::fromValue<QQuickItem *>(nullptr));
    EXPECT_EQ(bar->state(), "title");
    EXPECT_TRUE(bar->findChild<QQuickItem *>("titleDisplay")->isVisible());
}

TEST_F(ControlsTest, ThePageBarHasADotForEachPageWithinItsWidth)
{
    start();
    QQuickItem *bar = show("VerticalPageIndicatorBar { width: 360 }");
    // Collects both kinds of dot and sorts them by x, so that an index into the list is a page
    // number whatever order the screen lists its items in.
    const auto dots = [this] {
        QList<QRectF> found;
        for (const ScreenItem &item : driver().screen())
            if (item.name == "pageDot" || item.name == "activePageDot")
                found << item.bounds;
        std::ranges::sort(found, {}, &QRectF::x);
        return found;
    };
    const auto activeDots = [this] {
        return std::ranges::count_if(driver().screen(),
                                     [](const ScreenItem &item) { return item.name == "activePageDot"; });
    };
    EXPECT_TRUE(dots().isEmpty());
    // The index is set while there are no pages yet, and must still hold once the pages arrive. It
    // counts from zero, so page 2 is the third dot.
    bar->setProperty("activeIndex", 2);
    bar->setProperty("numPages", 4);
    driver().settle();
    EXPECT_EQ(dots().size(), 4);
    EXPECT_EQ(waitFor("activePageDot").bounds, dots()[2]);

    // Sixty dots have to share a width of 360, which leaves at most 6 for a dot with its gap.
    bar->setProperty("activeIndex", 5);
    bar->setProperty("numPages", 60);
    driver().settle();
    const QList<QRectF> many = dots();
    // Stops here on a wrong number, since the loop below would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(many.size(), 60);
    EXPECT_EQ(activeDots(), 1);
    for (const QRectF &dot : many)
        EXPECT_TRUE(QRectF(0, 0, 360, 720).contains(dot)) << describe(dot);

    // Index 5 lies beyond three pages: no dot is active, yet the property keeps its value instead
    // of being cut to the last page.
    bar->setProperty("numPages", 3);
    driver().settle();
    EXPECT_EQ(dots().size(), 3);
    EXPECT_EQ(activeDots(), 0);
    EXPECT_EQ(bar->property("activeIndex"), 5);
}

TEST_F(ControlsTest, AFillFallsBackToTheNextLargerVariant)
{
    // Only pictures for 160 and 320 are given. At 160 the exact one is taken, at 240 the next
    // larger, 320; at 480 nothing is large enough, and the source stays empty rather than falling
    // back to a smaller picture.
    const QMap<int, QString> expected{{160, "list/star"}, {240, "list/star_HD"}, {480, ""}};
    for (const auto &[dpi, picture] : expected.asKeyValueRange()) {
        options.dpi = dpi;
        start();
        const QQuickItem *fill = show(R"(BitmapFillDPI {
            source160: "qrc:/images/components/list/star.png"
            source320: "qrc:/images/components/list/star_HD.png" })");
        EXPECT_EQ(fill->property("source").toString(),
                  picture.isEmpty() ? "" : "qrc:/images/components/" + picture + ".png");
    }
}

TEST_F(ControlsTest, TheSplitContainerFollowsTheOrientationAndItsSideContent)
{
    start();
    QQuickItem *split = show(R"(OrientationBasedSplitViewContainer {
        anchors.fill: parent; mainContentWidth: 320; mainContentHeight: 500
        Item { objectName: "main" }
        PhoneOnlyContent { objectName: "side"; Item {} }
        TabletOnlyContent { Item { objectName: "tabletOnly" } } })");
    // On a phone the content of TabletOnlyContent is not created at all, so this asks for the
    // object and not for its visibility.
    EXPECT_EQ(split->findChild<QObject *>("tabletOnly"), nullptr);
    // Upright, the side content gets what the main height leaves: 720 - 500 = 220. Sideways the
    // main width counts instead: 720 - 320 = 400.
    EXPECT_EQ(boundsOf("side"), QRectF(0, 500, 360, 220));
    rotate();
    EXPECT_EQ(boundsOf("side"), QRectF(320, 0, 400, 360));

    // With the side content hidden, the main content takes the whole window and its 320 no longer
    // applies.
    split->findChild<QQuickItem *>("side")->setVisible(false);
    EXPECT_EQ(boundsOf("main"), QRectF(0, 0, 720, 360));
    // This spelling of the orientation is refused with an exception, not ignored.
    EXPECT_THROW(qobject_cast<OrientedItem *>(split)->setOrientation("Landscape"), std::invalid_argument);
}

TEST_F(ControlsTest, TheContentContainerShowsOneContentForEachOrientation)
{
    start();
    show(R"(OrientationBasedContentContainer {
        anchors.fill: parent
        portraitContent: Item { objectName: "upright" }
        landscapeContent: Item { objectName: "sideways" } })");
    // Both halves are checked, so showing the two contents at once fails as well.
    EXPECT_TRUE(sees("upright") && !sees("sideways"));
    rotate();
    EXPECT_TRUE(sees("sideways") && !sees("upright"));
}

TEST_F(ControlsTest, AScrollerTurnedAtItsEndStaysWithinItsContentAndTurnedBackIsWhereItWas)
{
    // Sideways the content is shorter: still too long for the window, or short enough to fit.
    for (const int sideways : {600, 300}) {
        start();
        // The width tells the orientation: 360 gives a height of 1500, 720 gives the sideways
        // height.
        auto *scroller = show(QString(R"(Scroller { anchors.fill: parent
            Rectangle { width: parent.width; height: width > 400 ? %1 : 1500 } })")
                                  .arg(sideways)
                                  .toUtf8());
        const QPointF middle(180, 360);
        // One drag of 600 does not reach the end of the content, the second goes past it and has
        // to stop there.
        driver().drag(middle, middle - QPointF(0, 600));
        driver().drag(middle, middle - QPointF(0, 600));
        ASSERT_EQ(scroller->property("contentY").toReal(), 1500 - scroller->height());
        rotate();
        driver().settle();
        // Against a window 360 high, content of 600 can scroll to 240. Content of 300 fits, and
        // the maximum keeps the expected place at 0 instead of -60.
        EXPECT_EQ(scroller->property("contentY").toReal(), std::max(0.0, sideways - scroller->height()))
            << sideways;
        rotate();
        driver().settle();
        EXPECT_EQ(scroller->property("contentY").toReal(), 1500 - scroller->height())
            << sideways << ": upright again, where the guest left it";
    }
}

TEST_F(ControlsTest, AScrollerWhoseContentIsShortForAWhileGoesBackToWhereTheGuestLeftIt)
{
    start();
    auto *scroller = show(R"(Scroller { anchors.fill: parent
        Rectangle { objectName: "content"; width: parent.width; height: 1500 } })");
    const QPointF middle(180, 360);
    driver().drag(middle, middle - QPointF(0, 300));
    // Remembered as found, because only the return to the same place matters here, not the exact
    // distance of the drag.
    const qreal left = scroller->property("contentY").toReal();
    ASSERT_GT(left, 0);
    // As a picture that is decoded anew for another size.
    auto *content = scroller->findChild<QQuickItem *>("content");
    // At 100 the content is lower than the window, so the only possible place is 0. That forced
    // place must not replace the one the drag left.
    content->setHeight(100);
    driver().settle();
    EXPECT_EQ(scroller->property("contentY").toReal(), 0);
    content->setHeight(1500);
    driver().settle();
    EXPECT_EQ(scroller->property("contentY").toReal(), left);
}

TEST_F(ControlsTest, AFocusedFieldAtTheFootOfAFormThatFitsMovesNothing)
{
    start();
    // The form is 2 pixels shorter than its window, and the field lies at its foot, where the margin that
    // the form keeps around a field it reveals reaches past the window.
    auto *form = show(R"(ReservationFormLayout { anchors.fill: parent
        Item { width: 10; height: parent.parent.parent.height - 62 }
        TextInput { objectName: "last"; width: 100; height: 30 } })");
    // Only direct children are looked at, so nothing deeper in the form can be taken for the
    // flickable.
    auto *flickable = form->findChild<QQuickItem *>("", Qt::FindDirectChildrenOnly);
    form->findChild<QQuickItem *>("last")->forceActiveFocus();
    driver().settle();
    EXPECT_EQ(flickable->property("contentY").toReal(), 0);
}

TEST_F(ControlsTest, AFillUpPictureHasItsShadowOnTheSideOfTheMainContent)
{
    start();
    show("QMRandomImage { anchors.fill: parent }");
    // Upright the band runs along the top edge, 11 high; sideways it runs down the left edge, 11
    // wide.
    EXPECT_EQ(boundsOf("shadowBand"), QRectF(0, 0, 360, 11));
    rotate();
    EXPECT_EQ(boundsOf("shadowBand"), QRectF(0, 0, 11, 360));
}

TEST_F(ControlsTest, AMissingOrBrokenPictureLeavesItsItemEmpty)
{
    start();
    store("broken.jpg", "<html>Not found</html>");
    auto *image = qobject_cast<ContentImage *>(show("ContentImage { width: 50; height: 50 }"));
    // Covers a file that is not a picture, a relative name and an address on the test server. The
    // same item goes through them in turn, so an earlier failure must not get in the way of the
    // next source.
    for (const QUrl &source :
         {QUrl::fromLocalFile(storagePath("broken.jpg")), QUrl("missing.png"), QUrl(server.origin())}) {
        image->setSource(source);
        driver().settle();
        EXPECT_EQ(image->status(), ContentImage::Status::Error);
    }
    // After three failures a good source still loads. The natural size is that of the picture, 64
    // by 64, not the 50 by 50 of the item.
    image->setSource({"qrc:/pictures/shadowbox.png"});
    driver().settle();
    EXPECT_EQ(image->naturalSize(), QSize(64, 64));
}

TEST_F(ControlsTest, OneSwitchDisablesAllCalloutButtons)
{
    startInPark();
    // The switch belongs to the class and not to one button, so it reaches buttons the test never
    // touches. The test turns it on again itself before it ends.
    CustomCalloutButton::setCallOutButtonsEnabled(false);
    tap("tab3");
    tap("settingsMenu");
    tap("callout_morebutton");
    EXPECT_FALSE(sees("settingsList") || sees("moreList"));

    CustomCalloutButton::setCallOutButtonsEnabled(true);
    tap("settingsMenu");
    EXPECT_TRUE(sees("settingsList"));
}

TEST_F(ControlsTest, TheTipsBadgeBreaksOutWhereTheFirstDrawingFindsIt)
{
    options.dpi = 240;
    start();
    QQuickItem *slider =
        show("TipSlider { width: 300; height: 60; breakOutPoint_x: -4; tips: ['Try the pie'] }");
    const QQuickItem *badge = slider->findChild<QQuickItem *>("breakOutImage");
    // Only x is given in the snippet, so y comes from the default of -10, scaled with the density.
    const qreal corner = -10 * ScreenUtils::scaleFactor();
    EXPECT_EQ(badge->position(), QPointF(-4, corner));
    // The property takes the new value, but the badge keeps the place it had when it was first
    // drawn.
    slider->setProperty("breakOutPoint_y", -2);
    driver().settle();
    EXPECT_EQ(slider->property("breakOutPoint_y"), -2);
    EXPECT_EQ(badge->position(), QPointF(-4, corner)) << "drawn once, it stays";
}

} // namespace
