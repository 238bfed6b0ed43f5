/*
 * Takes time and timers from the system clock, reached through the current Runtime.
 */
#include "platform/Clock.h"

#include "platform/Runtime.h"

#include <QTimer>

Clock &Clock::current()
{
    return Runtime::current().clock();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<QObject> SystemClock::schedule(std::chrono::milliseconds delay, std::function<void()> action)
{
    // The QTimer is the returned object, so deleting it cancels the action.
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(std::move(action));
    timer->start(delay);
    return timer;
}
