#pragma once

#include "platform/Singleton.h"
#include "platform/TransitionMarker.h"

#include <QPauseAnimation>

/// Keeps new presses from every item for as long as a double tap takes, once a tap has taken away what it
/// landed on: a window that closed, a list whose choice replaced the screen. So the second tap of a quick
/// double tap, meant for what has gone, never acts on what lay below it.
class TapHold : public QObject, public Singleton<TapHold> {
    Q_OBJECT
public:
    /// From now on, also while a hold runs.
    static void begin();

private:
    friend Singleton;
    TapHold();

    QPauseAnimation _hold;
    TransitionMarker _marker;
};
