#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QString>

/// A park where messages may be had, with the circle of its grounds.
struct LocatedPark {
    int id = 0;
    QString name;
    double longitude = 0;
    double latitude = 0;
    /// In metres.
    double radius = 0;
};

/// Decides from a position fix at which park, if any, the device is.
namespace ParkLocator {

inline constexpr double maxAccuracyInMeters = 100;
inline constexpr double maxFaultToleranceInMeters = 75;

/// The configured parks that have coordinates and a radius, in configuration order.
QList<LocatedPark> configuredParks();
/// Great-circle distance, rounded to whole metres.
int distanceInMeters(const QGeoCoordinate &from, const QGeoCoordinate &to);
/// The nearest park when the fix lies within its radius and the tolerance; of two at the same distance the
/// first. Null when the device is at none.
const LocatedPark *parkAt(const QList<LocatedPark> &parks, const QGeoCoordinate &fix);

} // namespace ParkLocator
