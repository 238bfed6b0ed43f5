#include "platform/Timer.h"

// Runs an action after a delay, a repetition being a single shot that starts the next.
void Timer::startOnce(std::chrono::milliseconds delay, std::function<void()> action)
{
    _pending = Clock::current().schedule(delay, [this, action = std::move(action)] {
        stop();
        action();
    });
}

void Timer::startRepeating(std::chrono::milliseconds period, std::function<void()> action)
{
    startOnce(period, [this, period, action = std::move(action)] {
        // Rearmed before the action runs, so that the action can stop the timer.
        startRepeating(period, action);
        action();
    });
}
