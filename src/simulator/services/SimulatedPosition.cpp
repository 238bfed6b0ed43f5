/*
 * Turns the device's current report into position updates or errors, on each tick and on request.
 * It reads the report through a reference, so a change shows at the next tick without a restart.
 */
#include "simulator/services/SimulatedPosition.h"

SimulatedPositionSource::SimulatedPositionSource(const std::optional<PositionReport> &report)
    : QGeoPositionInfoSource(nullptr), _report(report)
{
}

QGeoPositionInfo SimulatedPositionSource::lastKnownPosition(bool) const
{
    return _last;
}

void SimulatedPositionSource::startUpdates()
{
    // An update interval of 0 becomes 100 ms; one of 1000 stays as it is.
    const std::chrono::milliseconds interval{std::max(updateInterval(), MinimumInterval)};
    _ticks.startRepeating(interval, [this] { report(); });
}

void SimulatedPositionSource::requestUpdate(int)
{
    report();
}

void SimulatedPositionSource::report()
{
    if (!_report)
        return;
    if (_report->denied) {
        // Denial ends the ticks, so the error is not repeated; updates resume only after another
        // `startUpdates`.
        _ticks.stop();
        _error = AccessError;
        emit errorOccurred(_error);
        return;
    }
    _error = NoError;
    // Until it has a fix, a source reports nothing.
    if (!_report->coordinate)
        return;
    _last = QGeoPositionInfo(*_report->coordinate, Clock::current().now());
    _last.setAttribute(QGeoPositionInfo::HorizontalAccuracy, _report->accuracy);
    _last.setAttribute(QGeoPositionInfo::VerticalAccuracy, _report->accuracy);
    emit positionUpdated(_last);
}
