#include "ui/TapSlop.h"

#include "ui/RootInputFilter.h"
#include "ui/TapRules.h"

#include <QQuickItem>

namespace {

/// Whatever follows a drag says so by keeping its grab; anything else that holds a press acts as it lifts.
/// A pointer handler, which is no item, has a drag threshold of its own.
bool followsDrag(const QObject *grabber)
{
    const auto *item = qobject_cast<const QQuickItem *>(grabber);
    return !item || item->keepMouseGrab() || item->keepTouchGrab();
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
                press->travelled = press->travelled || TapRules::hasTravelled(press->from, point.position());
            break;
        case QEventPoint::Released:
            // Decided at the release, so that a list or a strip that takes over a drag still sees its moves.
            if (_presses.take(point.id()).travelled && !followsDrag(event.exclusiveGrabber(point)))
                event.setExclusiveGrabber(point, nullptr);
            break;
        default:
            break;
        }
    }
    return false;
}
