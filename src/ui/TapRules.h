#pragma once

#include <QPointF>

#include <chrono>

/// What makes a press a tap, and two taps a double tap. Every control that tells them apart asks here.
namespace TapRules {

/// In design units: a finger that travels further than this before it lifts has dragged.
inline constexpr qreal Slop = 10;
/// In design units: how far apart the two taps of a double tap may land.
inline constexpr qreal DoubleTapDistance = 40;

bool hasTravelled(QPointF from, QPointF to);
bool isDoubleTapDistance(QPointF first, QPointF second);
/// The system's, from the first tap to the second.
std::chrono::milliseconds doubleTapInterval();

} // namespace TapRules
