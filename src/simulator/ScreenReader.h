#pragma once

#include <QList>
#include <QQuickItem>

/// An item in view that has a name or shows a text.
struct ScreenItem {
    QQuickItem *item;
    QString name;
    QString text;
    /// In window coordinates: all of it, and what is not clipped away.
    QRectF bounds;
    QRectF visibleBounds;
};

/// What a guest would see of `root`, from back to front.
/// An item whose property `coversScreen` is true hides all that lies behind it.
QList<ScreenItem> readScreen(QQuickItem &root, const QRectF &screen);
