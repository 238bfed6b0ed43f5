/*
 * Measures straight-line distances against limits converted by `dp`; one exactly at its limit
 * still counts as a tap, or as part of a double tap.
 */
#include "ui/TapRules.h"

#include "platform/Density.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

namespace TapRules {

bool hasTravelled(QPointF from, QPointF to)
{
    return QLineF(from, to).length() > dp(Slop);
}

bool isDoubleTapDistance(QPointF first, QPointF second)
{
    return QLineF(first, second).length() <= dp(DoubleTapDistance);
}

std::chrono::milliseconds doubleTapInterval()
{
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

} // namespace TapRules
