#pragma once

#include "platform/Singleton.h"

#include <QPointF>
#include <QPointer>
#include <QPointerEvent>

#include <functional>
#include <vector>

/// Sees every press and key before any item does. A handler that answers true stops the event for good.
/// Higher priorities are asked first, and among equals the one added last. A handler ends with its context.
class RootInputFilter : public QObject, public Singleton<RootInputFilter> {
    Q_OBJECT
public:
    enum class Priority { Normal = 0, Callout = 1000, Modal = 99999, Hold = 100000 };

    /// For a finger, a mouse button and the wheel; the position is in the window's coordinates.
    void addPressHandler(QObject *context, Priority priority, std::function<bool(QPointF)> handler);
    void addKeyHandler(QObject *context, Priority priority, std::function<bool(int key)> handler);
    /// Every event of a finger or a mouse, before it reaches any item.
    void addPointerHandler(QObject *context, Priority priority, std::function<bool(QPointerEvent &)> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend Singleton;
    RootInputFilter();

    struct Entry {
        QPointer<QObject> context;
        Priority priority;
        std::function<bool(QEvent &)> handler;
    };

    void add(Entry entry);

    std::vector<Entry> _entries;
};
