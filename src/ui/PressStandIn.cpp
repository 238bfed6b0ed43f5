#include "ui/PressStandIn.h"

#include <algorithm>

PressStandIn::PressStandIn()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

bool PressStandIn::cover(const QQuickItem &control)
{
    // Right above the disabled branch that holds the control, so that it covers no more than the control.
    const QQuickItem *branch = &control;
    while (branch->parentItem() && !branch->parentItem()->isEnabled())
        branch = branch->parentItem();
    QQuickItem *holder = branch->parentItem();
    if (!holder)
        return false;
    setParentItem(holder);
    setZ(branch->z());
    stackAfter(branch);
    const QRectF area = control.mapRectToItem(holder, control.boundingRect());
    setPosition(area.topLeft());
    setSize(area.size());
    return true;
}

void PressStandIn::mousePressEvent(QMouseEvent *event)
{
    _pressed = true;
    event->accept();
}

void PressStandIn::mouseReleaseEvent(QMouseEvent *event)
{
    _pressed = false;
    event->accept();
}

void PressStandIn::touchEvent(QTouchEvent *event)
{
    _pressed = event->type() != QEvent::TouchCancel
               && std::ranges::any_of(event->points(), [](const QEventPoint &point) {
                      return point.state() != QEventPoint::Released;
                  });
    event->accept();
}
