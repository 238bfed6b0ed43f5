#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QPointerEvent>

/// A drag is never a tap: a finger or a mouse that has travelled further than a tremble before it lifts
/// lets go of the button or tap area that it pressed, which then does not act. Whatever follows the finger
/// (a list, a strip of pages, the map) has taken the press over long before.
class TapSlop : public QObject, public Singleton<TapSlop> {
    Q_OBJECT
public:
    /// In design units.
    static constexpr qreal Distance = 10;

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
