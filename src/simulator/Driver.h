#pragma once

#include "simulator/ScreenReader.h"
#include "simulator/SimulatedDevice.h"

#include <chrono>

/// Uses the app as a guest does: it reads the screen and sends real touch and key events through the window.
/// The console, the screenshot tour and the tests share it. Its calls run the event loop.
class Driver {
public:
    static constexpr std::chrono::seconds Patience{10};

    explicit Driver(SimulatedDevice &device) : _device(device) {}

    SimulatedDevice &device() const { return _device; }

    QList<ScreenItem> screen() const;
    /// The topmost item in view with that object name or text.
    std::optional<ScreenItem> find(const QString &target) const;

    /// Each answers false when its patience runs out.
    static bool waitUntil(const std::function<bool()> &condition, std::chrono::seconds patience = Patience);
    /// Until the target is in view and the screen is at rest.
    bool waitFor(const QString &target);
    /// Until no transition runs and all pictures are there.
    bool settle();

    // After each of these the screen has settled.
    void tap(QPointF position);
    void drag(QPointF from, QPointF to);
    /// Two fingers around `centre` move apart, or together for a factor below 1.
    void pinch(QPointF centre, qreal factor);
    void type(const QString &text);
    void pressKey(Qt::Key key);

    /// One touch event for gestures of other shapes: the fingers are all in the same state.
    void touch(QEventPoint::State state, const QList<QPointF> &fingers);

private:
    void slide(const QList<QLineF> &paths);
    void awaitFrame();

    SimulatedDevice &_device;
};
