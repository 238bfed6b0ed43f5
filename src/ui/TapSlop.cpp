#include "ui/TapSlop.h"

#include "platform/Density.h"
#include "ui/RootInputFilter.h"

#include <QLineF>

namespace {

/// What acts when it is let go over the place where it was pressed.
bool isTapTarget(const QObject *grabber)
{
    return grabber && (grabber->inherits("QQuickAbstractButton") || grabber->inherits("QQuickMouseArea"));
}

} // namespace

TapSlop::TapSlop()
{
    RootInputFilter::getInstance().addPointerHandler(this, RootInputFilter::Priority::Hold,
                                                     [this](QPointerEvent &event) { return follow(event); });
}

bool TapSlop::follow(QPointerEvent &event)
{
    for (const QEventPoint &point : event.points()) {
        switch (point.state()) {
        case QEventPoint::Pressed:
            _presses.insert(point.id(), {point.position()});
            break;
        case QEventPoint::Updated:
            if (auto press = _presses.find(point.id()); press != _presses.end())
                press->travelled =
                    press->travelled || QLineF(press->from, point.position()).length() > dp(Distance);
            break;
        case QEventPoint::Released:
            // Decided at the release, so that a list or a strip that takes over a drag still sees its moves.
            if (_presses.take(point.id()).travelled && isTapTarget(event.exclusiveGrabber(point)))
                event.setExclusiveGrabber(point, nullptr);
            break;
        default:
            break;
        }
    }
    return false;
}
