#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QPointerEvent>

/// A drag is never a tap: a finger or a mouse that has travelled further than the slop before it lifts lets
/// go of what it pressed, which then does not act. Whatever follows the finger (a list, a strip of pages,
/// the map) has taken the press over long before, and keeps it.
class TapSlop : public QObject, public Singleton<TapSlop> {
    Q_OBJECT
private:
    friend Singleton;
    TapSlop();

    bool follow(QPointerEvent &event);

    struct Press {
        QPointF from;
        bool travelled = false;
    };
    QHash<int, Press> _presses;
};
