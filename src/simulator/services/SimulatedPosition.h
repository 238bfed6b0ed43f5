#pragma once

#include "platform/Timer.h"

#include <QGeoPositionInfoSource>

#include <optional>

/// What the simulated device's position source reports: a place, nothing while it has no fix, or that the
/// guest denied access. A device whose position service cannot start makes no source at all. Like a real
/// source, it passes on a place or an accuracy that cannot be.
struct PositionReport {
    bool denied = false;
    bool unavailable = false;
    /// None while the device has no fix.
    std::optional<QGeoCoordinate> coordinate;
    double accuracy = 0;
};

/// A position source that reports the device's position, once every update interval while it is started.
class SimulatedPositionSource : public QGeoPositionInfoSource {
    Q_OBJECT
public:
    /// `report` is the device's, and outlives the source.
    explicit SimulatedPositionSource(const std::optional<PositionReport> &report);

    QGeoPositionInfo lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return MinimumInterval; }
    /// Access that the guest denied shows at once, as the system's permission does.
    Error error() const override { return _report && _report->denied ? AccessError : _error; }
    void startUpdates() override;
    void stopUpdates() override { _ticks.stop(); }
    void requestUpdate(int timeout = 0) override;

private:
    static constexpr int MinimumInterval = 100;

    void report();

    const std::optional<PositionReport> &_report;
    QGeoPositionInfo _last;
    Error _error = NoError;
    Timer _ticks;
};
