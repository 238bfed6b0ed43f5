/*
 * Checks, with finger and mouse, that a disabled TapButton keeps a press from what lies below it,
 * while a drag that starts on it still moves the Flickable around it. Each test shows its own QML
 * scene, makes gestures on it and reads the items' properties.
 */
#include "support/Gestures.h"

namespace {

class DisabledControlsTest : public GestureTest {
protected:
    void SetUp() override { start(); }

    void tapAt(QPointF point)
    {
        press(point);
        release();
    }
};

RUN_WITH_FINGER_AND_MOUSE(DisabledControlsTest);

TEST_P(DisabledControlsTest, TakesATapButLetsWhatHoldsItFollowADrag)
{
    // A greyed button on a strip, over a button of the strip's content.
    QQuickItem *strip = show(R"(
        Flickable {
            id: root
            property int taps: 0
            width: 360; height: 400; contentWidth: 720; contentHeight: 400
            flickableDirection: Flickable.HorizontalFlick
            TapButton { width: 200; height: 200; onClicked: ++root.taps }
            TapButton { objectName: "greyed"; parent: root; width: 100; height: 100; enabled: false }
        })");
    // This point lies within both buttons. The greyed one has the strip itself as parent, not its
    // content, so it stays in place when the strip scrolls.
    tapAt({50, 50});
    tapAt({50, 50});
    EXPECT_EQ(strip->property("taps").toInt(), 0) << "the button below heard nothing";
    EXPECT_FALSE(waitFor("greyed").item->isEnabled());

    // The drag covers 80, but a Flickable follows only past a threshold, so the check asks for
    // more than 40.
    swipe({90, 50}, {10, 50});
    EXPECT_GT(strip->property("contentX").toReal(), 40);
    EXPECT_EQ(strip->property("taps").toInt(), 0);

    // Scrolled back, so that 150,150 lies on the lower button again, outside the greyed one's 100
    // by 100.
    strip->setProperty("contentX", 0);
    tapAt({150, 150});
    EXPECT_EQ(strip->property("taps").toInt(), 1) << "beside the greyed button, the one below acts";
}

TEST_P(DisabledControlsTest, ARowOfControlsKeepsItsLayoutWhileAGreyedOneIsPressed)
{
    show(R"(
        Item {
            width: 360; height: 400
            MouseArea { objectName: "area"; anchors.fill: parent }
            Column {
                TapButton { width: 100; height: 100; enabled: false }
                TapButton { objectName: "next"; width: 100; height: 100 }
            }
        })");
    press({50, 50});
    // Read while the press still lasts: the column sets the second button right below the first,
    // which is 100 high.
    EXPECT_EQ(waitFor("next").bounds.top(), 100);
    EXPECT_FALSE(waitFor("area").item->property("pressed").toBool()) << "what lies below hears nothing";
    release();
}

} // namespace
