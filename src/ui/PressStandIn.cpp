#include "ui/PressStandIn.h"

#include <algorithm>

PressStandIn::PressStandIn()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

bool PressStandIn::cover(const QQuickItem &control)
{
    // In what follows a drag (a strip, a list), which hears of the presses of all that it holds; else at the
    // root. Never in a row or a column of items, which would lay the stand-in out among them.
    QQuickItem *holder = control.parentItem();
    while (holder && holder->parentItem() && !(holder->isEnabled() && holder->filtersChildMouseEvents()))
        holder = holder->parentItem();
    if (!holder || !holder->isEnabled())
        return false;
    setParentItem(holder);
    // The control was the topmost of all that takes input there.
    qreal top = 0;
    for (const QQuickItem *child : holder->childItems())
        top = std::max(top, child->z());
    setZ(top + 1);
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
