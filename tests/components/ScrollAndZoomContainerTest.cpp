/*
 * Pans and zooms a container that sits inside a strip of two pages, with touch and with mouse.
 * Both can take a sideways drag, so the tests read the place of the viewport as well as that of
 * the strip to see which one took it. Without a controller the container pans itself; with
 * ColumnController it leaves sideways moves to the strip while it is not zoomed in. Gestures start
 * from an unzoomed viewport at 0, 0 unless a test moves it first.
 */
#include "components/containers/scroll/ScrollAndZoomContainer.h"

#include "components/paging/PagedStrip.h"
#include "support/Gestures.h"

namespace {

/// Leaves sideways moves to the strip until the content is zoomed in.
struct ColumnController : IScrollAndZoomController {
    // More than 10 up or down is enough to start. Sideways the same distance counts only while the
    // zoom is above its minimum, so (-150, 0) is refused at zoom 1 and accepted at zoom 2.
    bool canStartNewMove(const ScrollAndZoomContainer &container, QPointF down, QPointF current) override
    {
        const QPointF way = current - down;
        return std::abs(way.y()) > 10 || (container.zoom() > container.minZoom() && std::abs(way.x()) > 10);
    }
};

class ZoomContainerTest : public GestureTest {
protected:
    void SetUp() override
    {
        start();
        // The viewport of 1000 by 800 in a window of 360 by 400 can move to -640 and -400 at zoom
        // 1. The strip is two windows wide, so it could page, and the button counts its taps in
        // the root, where the test reads them.
        strip = qobject_cast<PagedStrip *>(show(R"(
            PagedStrip {
                id: root
                property int taps: 0
                width: 360; height: 400; contentWidth: 720
                ScrollAndZoomContainer {
                    width: 360; height: 400; maxZoom: 3
                    viewport: Item {
                        width: 1000; height: 800
                        TapButton { x: 280; y: 280; width: 60; height: 60; onClicked: ++root.taps }
                    }
                }
            })"));
        container = strip->findChild<ScrollAndZoomContainer *>();
    }

    QPointF position() const { return container->viewport()->position(); }
    void tapAt(QPointF point)
    {
        press(point);
        release();
    }

    PagedStrip *strip = nullptr;
    ScrollAndZoomContainer *container = nullptr;
    ColumnController controller;
};

RUN_WITH_FINGER_AND_MOUSE(ZoomContainerTest);

TEST_P(ZoomContainerTest, PansAndGlidesWithinItsBounds)
{
    press({250, 100});
    moveTo({130, 100});
    EXPECT_EQ(position(), QPointF(-120, 0));
    // After the drag of 120 the content glides 50 further.
    release();
    EXPECT_EQ(position(), QPointF(-170, 0));

    // Two swipes of 340 by 380 would lead far beyond the bounds, where the content has to stop.
    for (int count = 0; count < 2; ++count)
        swipe({350, 390}, {10, 10});
    EXPECT_EQ(position(), QPointF(-640, -400));
    EXPECT_EQ(strip->position(), 0);

    // A zoom below the minimum is raised to it. The content is then 300 by 240, smaller than the
    // window, and cannot be moved.
    container->setMinZoom(0.3);
    container->setZoom(0.1);
    EXPECT_EQ(container->zoom(), 0.3);
    swipe({200, 200}, {100, 100});
    EXPECT_EQ(position(), QPointF(0, 0));
}

TEST_P(ZoomContainerTest, AButtonInTheContentTakesTapsButNotDrags)
{
    press({300, 300});
    // A move this small still counts as a tap on the button.
    moveTo({298, 299}, 1);
    release();
    EXPECT_EQ(strip->property("taps"), 1);

    swipe({300, 300}, {200, 200});
    EXPECT_LT(position().x(), -100);
    EXPECT_EQ(strip->property("taps"), 1);
}

TEST_P(ZoomContainerTest, ADoubleTapZoomsInAroundTheFingerAndOutAgain)
{
    tapAt({100, 50});
    // After a second the next tap no longer pairs with the first. It can still be the first of a
    // new pair, which the third tap completes.
    clock.advance(1s);
    tapAt({100, 50});
    EXPECT_EQ(container->zoom(), 1);
    tapAt({100, 50});
    EXPECT_EQ(container->zoom(), 3);
    // The point under the finger stays where it is: 100 - 3 * 100 = -200 and 50 - 3 * 50 = -100.
    EXPECT_EQ(position(), QPointF(-200, -100));

    tapAt({200, 200});
    tapAt({200, 200});
    EXPECT_EQ(container->zoom(), 1);
    EXPECT_EQ(position(), QPointF(0, 0));
}

TEST_P(ZoomContainerTest, APinchOrTheWheelZoomsAroundItsPlace)
{
    const QPointF centre(180, 200);
    if (withMouse()) {
        press(centre);
        // One notch of the wheel, 120 in Qt's units, sent while the left button is held.
        QWheelEvent wheel(centre, centre, {}, {0, 120}, Qt::LeftButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&device().window(), &wheel);
        release();
    } else {
        driver().pinch(centre, 2);
    }
    EXPECT_NEAR(container->zoom(), 2, 0.05);
    // The content started unmoved at zoom 1, so the point under the centre had the same
    // coordinates as the centre and must still lie there.
    EXPECT_LT(QLineF(container->viewport()->mapFromScene(centre), centre).length(), 2);
    EXPECT_EQ(strip->position(), 0);
}

TEST_P(ZoomContainerTest, AControllerLeavesTheSidewaysSwipeToTheStrip)
{
    container->setScrollAndZoomController(&controller);
    // The way is (-40, -150), so its upright part lets the container take it.
    swipe({200, 250}, {160, 100});
    EXPECT_LT(position().y(), -100);
    EXPECT_EQ(strip->position(), 0);

    container->setZoom(2);
    swipe({250, 100}, {50, 100});
    EXPECT_EQ(strip->position(), 0);

    container->setZoom(1);
    press({250, 100});
    moveTo({100, 100});
    // This move goes 60 down, which the controller would accept by itself, but the strip has the
    // gesture by now and keeps it until the release.
    moveTo({50, 160});
    EXPECT_FALSE(container->isMoving());
    release();
    EXPECT_EQ(strip->position(), 360);
}

} // namespace
