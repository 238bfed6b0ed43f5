#include "support/Gestures.h"

namespace {

/// A greyed button on a strip, over a button of the strip's content.
class DisabledControlsTest : public GestureTest {
protected:
    void SetUp() override
    {
        start();
        strip = show(R"(
            Flickable {
                id: root
                property int taps: 0
                width: 360; height: 400; contentWidth: 720; contentHeight: 400
                flickableDirection: Flickable.HorizontalFlick
                TapButton { width: 200; height: 200; onClicked: ++root.taps }
                TapButton { objectName: "greyed"; parent: root; width: 100; height: 100; enabled: false }
            })");
    }

    QQuickItem *strip = nullptr;
};

RUN_WITH_FINGER_AND_MOUSE(DisabledControlsTest);

TEST_P(DisabledControlsTest, TakesATapButLetsWhatHoldsItFollowADrag)
{
    for (int tap = 0; tap < 2; ++tap) {
        press({50, 50});
        release();
    }
    EXPECT_EQ(strip->property("taps").toInt(), 0) << "the button below heard nothing";
    EXPECT_FALSE(waitFor("greyed").item->isEnabled());

    swipe({90, 50}, {10, 50});
    EXPECT_GT(strip->property("contentX").toReal(), 40);
    EXPECT_EQ(strip->property("taps").toInt(), 0);

    strip->setProperty("contentX", 0);
    press({150, 150});
    release();
    EXPECT_EQ(strip->property("taps").toInt(), 1) << "beside the greyed button, the one below acts";
}

} // namespace
