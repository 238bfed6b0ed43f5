/*
 * Builds QML layouts from the program's resources and ties their size and life to other items. An
 * item has two parents here: the visual one gives it its place on the screen, the QObject one
 * deletes it.
 */
#include "platform/Layouts.h"

#include "platform/Logger.h"
#include "platform/Runtime.h"

#include <QQmlComponent>

#include <cstdlib>

namespace {
const Logger logger("Layouts");
}

QQuickItem *createLayoutItem(const QString &name, QQuickItem *parent, QVariantMap properties)
{
    QQmlEngine &engine = Runtime::current().engine();
    QQmlComponent component(&engine, QUrl("qrc:/Quillmere/" + name + ".qml"));
    // Set before creation, so bindings on the parent find it at their first run.
    if (parent)
        properties.insert("parent", QVariant::fromValue(parent));

    // Qt 6.4 crashes when it is asked to build a layout that did not compile.
    auto *item = component.isReady()
                     ? qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties))
                     : nullptr;
    if (!item) {
        logger.fatal("createLayoutItem, Can't build the layout {0}: {1}", name, component.errorString());
        std::abort();
    }
    item->setParent(parent);
    return item;
}

void fillParent(QQuickItem &item)
{
    // The parent is read once: it must exist, and a later change of parent is not followed.
    QQuickItem *parent = item.parentItem();
    const auto follow = [&item, parent] { item.setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, &item, follow);
    QObject::connect(parent, &QQuickItem::heightChanged, &item, follow);
    follow();
}

void discard(QQuickItem *item)
{
    if (!item)
        return;
    item->setVisible(false);
    item->deleteLater();
}
