#include "ui/TapHold.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "ui/RootInputFilter.h"
#include "ui/TapRules.h"

TapHold::TapHold()
{
    connect(&_hold, &QAbstractAnimation::finished, this, [this] { _marker.setRunning(false); });
    RootInputFilter::getInstance().addPointerHandler(this, RootInputFilter::Priority::Hold,
                                                     [this](QPointerEvent &event) { return follow(event); });
    // What a key changes, no tap took away.
    RootInputFilter::getInstance().addKeyHandler(this, RootInputFilter::Priority::Hold, [this](int) {
        _lastPress.reset();
        return false;
    });
}

void TapHold::begin()
{
    TapHold &hold = getInstance();
    const std::chrono::milliseconds left = hold.timeForASecondTap();
    if (left <= std::chrono::milliseconds::zero())
        return;
    hold._heldAround = hold._lastPress->at;
    // Scaled like an animation, so that a driver waits no longer than the app's own motions take.
    hold._hold.setDuration(qRound(static_cast<qreal>(left.count()) * Device::current().animationScale()));
    hold._marker.setRunning(true);
    hold._hold.stop();
    hold._hold.start();
}

bool TapHold::follow(const QPointerEvent &event)
{
    if (event.type() == QEvent::Wheel || event.points().isEmpty())
        return false;
    const QEventPoint &point = event.points().first();
    if (event.isEndEvent() && _lastPress) {
        _lastPress->lifted = Clock::current().now();
        return false;
    }
    if (point.state() != QEventPoint::Pressed)
        return false;
    _lastPress = Press{point.position(), std::nullopt};
    return _marker.isRunning() && TapRules::isDoubleTapDistance(_heldAround, point.position());
}

std::chrono::milliseconds TapHold::timeForASecondTap() const
{
    if (!_lastPress)
        return {};
    // A change that comes late holds no longer than a double tap could still come.
    const qint64 sinceLifted = _lastPress->lifted ? _lastPress->lifted->msecsTo(Clock::current().now()) : 0;
    return TapRules::doubleTapInterval() - std::chrono::milliseconds(sinceLifted);
}
