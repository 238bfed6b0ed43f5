#pragma once

#include <QQuickItem>
#include <QVariantMap>

/// Builds the layout NAME.qml as a child of `parent`, which owns it.
/// Layouts are part of the program, so one that cannot be built ends it.
QQuickItem *createLayoutItem(const QString &name, QQuickItem *parent, QVariantMap properties = {});

/// The same for a layout whose root is a `T`.
template <class T>
T *createLayout(const QString &name, QQuickItem *parent, const QVariantMap &properties = {})
{
    T *item = qobject_cast<T *>(createLayoutItem(name, parent, properties));
    Q_ASSERT(item);
    return item;
}

/// Keeps `item` as large as its parent item.
void fillParent(QQuickItem &item);

/// Takes `item` off the screen now and deletes it once its running handlers have returned.
void discard(QQuickItem *item);
