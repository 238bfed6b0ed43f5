#pragma once

#include "platform/Clock.h"

/// A timer on the platform's clock. It stops when it is destroyed.
class Timer {
public:
    Timer() = default;
    Q_DISABLE_COPY_MOVE(Timer)

    /// Both ways to start replace whatever the timer was waiting for.
    void startOnce(std::chrono::milliseconds delay, std::function<void()> action);
    void startRepeating(std::chrono::milliseconds period, std::function<void()> action);
    void stop() { _pending.reset(); }
    bool isRunning() const { return _pending != nullptr; }

private:
    std::unique_ptr<QObject> _pending;
};
