#pragma once

#include "support/AppTest.h"

/// For controls that must treat a finger and a mouse alike: derive a suite, and name it in the macro below.
class GestureTest : public AppTest, public testing::WithParamInterface<bool> {
protected:
    static bool withMouse() { return GetParam(); }

    void press(QPointF position) { send(QEventPoint::Pressed, position); }
    /// In even steps, with a frame after each.
    void moveTo(QPointF position, int steps = 10);
    void release();
    void swipe(QPointF from, QPointF to);

private:
    void send(QEventPoint::State state, QPointF position);

    QPointF _position;
};

#define RUN_WITH_FINGER_AND_MOUSE(Suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(),                                                       \
                             [](const auto &test) { return test.param ? "Mouse" : "Finger"; })
