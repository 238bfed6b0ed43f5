#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

/// The source of all time in the app, so that a test can let hours pass at once.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock &current();

    /// In the device's time zone.
    virtual QDateTime now() const = 0;
    /// Calls `action` once after `delay`, unless the returned object is destroyed before.
    /// The action itself may destroy it.
    [[nodiscard]] virtual std::unique_ptr<QObject> schedule(std::chrono::milliseconds delay,
                                                            std::function<void()> action) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    std::unique_ptr<QObject> schedule(std::chrono::milliseconds delay, std::function<void()> action) override;
};
