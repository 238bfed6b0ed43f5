#pragma once

#include "platform/Singleton.h"
#include "platform/TransitionMarker.h"

#include <QDateTime>
#include <QPauseAnimation>
#include <QPointerEvent>

#include <optional>

/// Holds the second tap of a double tap once the first has taken away what it landed on: a window that
/// closed, a list whose choice replaced the screen, a tab that gave way to another. A press near the first
/// tap, within a double tap's time, then acts on nothing; any other press acts at once.
class TapHold : public QObject, public Singleton<TapHold> {
    Q_OBJECT
public:
    /// What the last tap landed on has gone. Without a tap just before (after a key, a link, a
    /// notification) nothing is held.
    static void begin();

private:
    friend Singleton;
    TapHold();

    bool follow(const QPointerEvent &event);
    /// Whether the last press is still down, or lifted no longer than a double tap's time ago.
    bool tapJustEnded() const;

    struct Press {
        QPointF at;
        std::optional<QDateTime> lifted;
    };
    std::optional<Press> _lastPress;
    QPointF _heldAround;
    QPauseAnimation _hold;
    TransitionMarker _marker;
};
