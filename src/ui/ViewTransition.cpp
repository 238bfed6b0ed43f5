/*
 * Turns an eased progress from 0 to 1 into the position, scale or opacity of two items. `play`
 * stores the pair and the kind of motion and sets the starting state; the running animation then
 * applies each value through updateCurrentValue.
 */
#include "ui/ViewTransition.h"

#include "platform/Device.h"

#include <cmath>

namespace {
constexpr int DurationMs = 280;
constexpr qreal ZoomStartScale = 0.8;
} // namespace

ViewTransition::ViewTransition()
{
    setStartValue(0.0);
    setEndValue(1.0);
    setEasingCurve(QEasingCurve::OutCubic);
}

void ViewTransition::play(Transition kind, QQuickItem &from, QQuickItem &to)
{
    _kind = kind;
    _from = &from;
    _to = &to;
    from.stackBefore(&to);
    updateCurrentValue(0.0);
    // With a duration of 0 the animation goes straight to its end and still emits `finished`, so
    // callers need no special case.
    setDuration(kind == Transition::None ? 0 : qRound(DurationMs * Device::current().animationScale()));
    start();
}

void ViewTransition::skip()
{
    if (isPlaying())
        setCurrentTime(duration());
}

void ViewTransition::updateCurrentValue(const QVariant &value)
{
    if (!_from || !_to)
        return;

    const qreal progress = value.toReal();
    switch (_kind) {
    case Transition::None:
        break;
    case Transition::SlideLeft:
    case Transition::SlideRight: {
        const qreal distance = _kind == Transition::SlideLeft ? _to->width() : -_to->width();
        // Sliding left over a width of 400, a progress of 0.25 puts the new item at 300 and the
        // old one at -100. The second comes from the rounded first, so no gap opens between them.
        _to->setX(std::round(distance * (1 - progress)));
        _from->setX(_to->x() - distance);
        break;
    }
    case Transition::Zoom:
        _to->setScale(std::lerp(ZoomStartScale, 1.0, progress));
        [[fallthrough]];
    case Transition::CrossFade:
        _to->setOpacity(progress);
        break;
    }
}
