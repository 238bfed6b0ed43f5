#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <atomic>
#include <map>

/// A clock that stands still until a test moves it. It starts on Wednesday 16 June 2027 at 14:10 local time.
class TestClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(_now); }
    std::unique_ptr<QObject> schedule(std::chrono::milliseconds delay, std::function<void()> action) override;

    /// Fires the timers that fall due, in order.
    void advance(std::chrono::milliseconds time);
    /// Changes the date and time without any time passing for the timers.
    void setNow(const QDateTime &now) { _now = now.toMSecsSinceEpoch(); }

private:
    struct Pending {
        QPointer<QObject> handle;
        std::function<void()> action;
    };

    void passUntil(std::chrono::milliseconds elapsed);

    /// The demo server's threads read it too.
    std::atomic<qint64> _now = QDateTime({2027, 6, 16}, {14, 10}).toMSecsSinceEpoch();
    std::chrono::milliseconds _elapsed{0};
    std::multimap<std::chrono::milliseconds, Pending> _pending;
};
