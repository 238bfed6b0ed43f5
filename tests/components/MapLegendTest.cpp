/*
 * Opens and closes a map legend by taps, drags and calls, with touch and with mouse, and reads its
 * place from right(). That value runs from -270, where only the tab shows, to 0, where the legend
 * is fully open. The fixture shows a closed legend, and its drag() leaves the pointer down so that
 * a test can look at the state before the release.
 */
#include "components/MapLegend.h"

#include "support/Gestures.h"

namespace {

/// A 300 wide legend at the right edge of a 360 wide area: its 30 wide tab lies at x 330 to 360.
class MapLegendTest : public GestureTest {
protected:
    // The width of 300 less the tab of 30 lies beyond the right edge.
    static constexpr qreal Closed = -270;
    static constexpr QPointF Tab{345, 20};

    void SetUp() override
    {
        start();
        legend = show(R"(
            Item {
                width: 360; height: 600
                MapLegend { width: 300; height: 500; legendContent: Item {} }
            })")
                     ->findChild<MapLegend *>();
    }

    qreal right() const { return legend->right(); }
    // Does not release: the caller may check or move on first, and must release before the next
    // press.
    void drag(QPointF from, QPointF to)
    {
        press(from);
        moveTo(to);
    }

    MapLegend *legend = nullptr;
};

RUN_WITH_FINGER_AND_MOUSE(MapLegendTest);

TEST_P(MapLegendTest, ATapOnTheTabOpensAndClosesIt)
{
    EXPECT_EQ(right(), Closed);
    EXPECT_FALSE(legend->showsCloseSkin());
    tap("legendTab");
    EXPECT_EQ(right(), 0);
    EXPECT_TRUE(legend->showsCloseSkin());

    // Once open, the legend spans x 60 to 360, so its tab now lies at 60 to 90.
    press({75, 20});
    moveTo({80, 40});
    EXPECT_TRUE(legend->isButtonDown());
    release();
    EXPECT_EQ(right(), Closed) << "a tap may tremble, and move downwards as far as the tab reaches";
    EXPECT_FALSE(legend->showsCloseSkin());

    legend->setOpen(false);
    EXPECT_FALSE(legend->showsCloseSkin()) << "at its end already, nothing changes";
}

TEST_P(MapLegendTest, ADragGoesToTheNearerEndAndNoFurther)
{
    // Half of the way of 270 is 135, and the legend has to pass it to open; one pixel more is
    // enough. A drag also ends the pressed look of the tab, as it can no longer become a tap.
    drag(Tab, Tab - QPointF(135, 0));
    EXPECT_EQ(right(), Closed + 135);
    EXPECT_FALSE(legend->isButtonDown());
    release();
    EXPECT_EQ(right(), Closed) << "exactly half way closes";

    drag(Tab, Tab - QPointF(136, 0));
    EXPECT_TRUE(legend->showsCloseSkin());
    release();
    EXPECT_EQ(right(), 0);

    // To the left it is at its end already and stays at 0. To the right the pointer goes 359 - 75
    // = 284, but the legend stops after 270.
    drag({75, 20}, {0, 20});
    EXPECT_EQ(right(), 0);
    moveTo({359, 30});
    EXPECT_EQ(right(), Closed);
    release();
    EXPECT_EQ(right(), Closed);
}

TEST_P(MapLegendTest, OnlyAPressOnTheTabMovesIt)
{
    // Three pixels sideways are too few for a drag, and 200 down leaves the tab, so it is no tap
    // either.
    drag(Tab, Tab + QPointF(-3, 200));
    release();
    EXPECT_EQ(right(), Closed) << "released off the tab";

    legend->setOpen(true);
    driver().settle();
    drag({200, 300}, {300, 300});
    release();
    EXPECT_EQ(right(), 0);

    // The closed place follows the new width: 30 - 340 = -310. A change of size closes the legend
    // even if it was open.
    legend->setWidth(340);
    EXPECT_EQ(right(), -310) << "measured anew, it is closed";
    legend->setOpen(true);
    driver().settle();
    legend->setHeight(400);
    EXPECT_EQ(right(), -310) << "also when only its height changes, as in a rotation";
}

} // namespace
