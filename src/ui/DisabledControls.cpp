#include "ui/DisabledControls.h"

#include "platform/Device.h"
#include "ui/RootInputFilter.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

bool takesInput(const QQuickItem &item)
{
    return item.acceptTouchEvents() || (item.acceptedMouseButtons() & Qt::LeftButton);
}

/// Children from the topmost down; those below their parent come after it.
QList<QQuickItem *> topmostFirst(const QQuickItem &item)
{
    QList<QQuickItem *> children = item.childItems();
    // Among equals, the one added last lies on top.
    std::ranges::reverse(children);
    std::ranges::stable_sort(children, std::greater(), &QQuickItem::z);
    return children;
}

/// The items under a scene point that take input, enabled or not, from the topmost down.
void collectInputItems(QQuickItem &item, QPointF scenePoint, QList<QQuickItem *> &found)
{
    if (!item.isVisible())
        return;
    const QPointF local = item.mapFromScene(scenePoint);
    if (item.clip() && !item.contains(local))
        return;
    bool selfAdded = false;
    const auto addSelf = [&] {
        if (!std::exchange(selfAdded, true) && takesInput(item) && item.contains(local))
            found << &item;
    };
    for (QQuickItem *child : topmostFirst(item)) {
        if (child->z() < 0)
            addSelf();
        collectInputItems(*child, scenePoint, found);
    }
    addSelf();
}

} // namespace

DisabledControls::DisabledControls()
{
    RootInputFilter::getInstance().addPointerHandler(this, RootInputFilter::Priority::Normal,
                                                     [this](QPointerEvent &event) { return takes(event); });
}

bool DisabledControls::takes(const QPointerEvent &event)
{
    if (!event.isBeginEvent() || event.type() == QEvent::Wheel)
        return false;
    if (!_standIn.isPressed())
        _standIn.leave();
    const auto pressed = std::ranges::find(event.points(), QEventPoint::Pressed, &QEventPoint::state);
    if (pressed == event.points().end())
        return false;
    QList<QQuickItem *> found;
    collectInputItems(*Device::current().stage().window()->contentItem(), pressed->position(), found);
    if (found.isEmpty() || found.first()->isEnabled())
        return false;
    // The press goes where Qt Quick would take it: to the first enabled item, if it holds the control.
    const auto receiver = std::ranges::find_if(found, &QQuickItem::isEnabled);
    if (receiver != found.end() && (*receiver)->isAncestorOf(found.first()))
        return false;
    // One stand-in serves one finger; a second finger on another greyed control acts on nothing.
    return _standIn.isPressed() || !_standIn.cover(*found.first());
}
