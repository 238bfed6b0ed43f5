/*
 * Turns press, move and release into touch or mouse events, as the suite's bool parameter says.
 * They all pass through send(), which remembers the position, so that a move starts and a release
 * happens where the last event was.
 */
#include "support/Gestures.h"

#include <QTest>

void GestureTest::moveTo(QPointF position, int steps)
{
    // Taken before the loop, because send() changes `_position` with each step.
    const QLineF path(_position, position);
    // The press already stands at the start, so steps count from 1: ten steps from x 90 to 10 send
    // 82, 74 and so on down to 10.
    for (int step = 1; step <= steps; ++step) {
        send(QEventPoint::Updated, path.pointAt(qreal(step) / steps));
        driver().settle();
    }
}

void GestureTest::release()
{
    send(QEventPoint::Released, _position);
    driver().settle();
}

void GestureTest::swipe(QPointF from, QPointF to)
{
    press(from);
    moveTo(to);
    release();
}

void GestureTest::send(QEventPoint::State state, QPointF position)
{
    constexpr int MillisecondsApart = 16;
    _position = position;
    QWindow *window = &device().window();
    if (!withMouse())
        driver().touch(state, {position});
    else if (state == QEventPoint::Pressed)
        QTest::mousePress(window, Qt::LeftButton, {}, position.toPoint(), MillisecondsApart);
    else if (state == QEventPoint::Released)
        QTest::mouseRelease(window, Qt::LeftButton, {}, position.toPoint(), MillisecondsApart);
    else
        QTest::mouseMove(window, position.toPoint(), MillisecondsApart);
}
