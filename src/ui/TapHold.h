#pragma once

#include "platform/Singleton.h"
#include "platform/TransitionMarker.h"

#include <QDateTime>
#include <QPauseAnimation>
#include <QPointerEvent>

#include <chrono>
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
    /// Until a second tap after the last press could no longer make a double tap: all of a double tap's time
    /// while the press is down, none once that time has passed since it lifted.
    std::chrono::milliseconds timeForASecondTap() const;

    struct Press {
        QPointF at;
        std::optional<QDateTime> lifted;
    };
    std::optional<Press> _lastPress;
    QPointF _heldAround;
    QPauseAnimation _hold;
    TransitionMarker _marker;
};
