/*
 * Keeps the item that holds the focus visible inside the flickable. Entering a window hooks its
 * focus changes, each change calls reveal, and reveal moves contentY only when the item sticks out
 * above or below.
 */
#include "views/food/reservation/ReservationFormLayout.h"

#include "platform/Density.h"

#include <QQuickWindow>

#include <algorithm>

void ReservationFormLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // A window that was left must no longer scroll this form, so the old link goes before a new
    // one is made.
    disconnect(_focusConnection);
    if (data.window) {
        QQuickWindow *window = data.window;
        _focusConnection = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                                   [this, window] { reveal(window->activeFocusItem()); });
    }
}

void ReservationFormLayout::reveal(QQuickItem *item)
{
    if (!item || !_flickable || !_column || !_column->isAncestorOf(item))
        return;
    // The item gets 24 dp of room on both sides. With 1 dp as one pixel, an item at 500 of height
    // 40 spans 476 to 564, so a view of 400 standing at 0 scrolls to 164.
    const qreal top = _column->mapFromItem(item, QPointF()).y() - dp(24);
    const qreal bottom = top + item->height() + dp(48);
    const qreal contentY = _flickable->property("contentY").toReal();
    const qreal height = _flickable->height();
    if (top < contentY) {
        _flickable->setProperty("contentY", std::max(0.0, top));
    } else if (bottom > contentY + height) {
        const qreal contentHeight = _flickable->property("contentHeight").toReal();
        // A form shorter than its window has nowhere to go.
        _flickable->setProperty("contentY", std::max(0.0, std::min(contentHeight - height, bottom - height)));
    }
}
