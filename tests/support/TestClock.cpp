/*
 * Keeps timers sorted by the elapsed time at which they fall due, and runs them only within
 * advance().
 */
#include "support/TestClock.h"

std::unique_ptr<QObject> TestClock::schedule(std::chrono::milliseconds delay, std::function<void()> action)
{
    auto handle = std::make_unique<QObject>();
    _pending.emplace(_elapsed + delay, Pending{handle.get(), std::move(action)});
    return handle;
}

void TestClock::advance(std::chrono::milliseconds time)
{
    const auto end = _elapsed + time;
    while (!_pending.empty() && _pending.begin()->first <= end) {
        // Taken out before it runs, so the action may schedule more; one due by `end` still fires
        // in this call.
        const auto due = _pending.extract(_pending.begin());
        passUntil(due.key());
        // Destroying the handle cancels the action.
        if (due.mapped().handle)
            due.mapped().action();
    }
    passUntil(end);
}

void TestClock::passUntil(std::chrono::milliseconds elapsed)
{
    _now += (elapsed - std::exchange(_elapsed, elapsed)).count();
}
