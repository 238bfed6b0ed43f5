#include "managers/gps/ParkLocator.h"

#include "managers/park/ParkManager.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double EarthRadiusInKilometres = 6371;
constexpr double NearestParkSearchStart = 9999;
} // namespace

QList<LocatedPark> ParkLocator::configuredParks()
{
    QList<LocatedPark> parks;
    for (const ConfiguredCountry &country : ParkManager::getParkConfigXML()) {
        for (const ConfiguredPark &park : country.parks) {
            if (park.longitude != 0 && park.latitude != 0 && park.radius != 0)
                parks << LocatedPark{park.id, park.name, park.longitude, park.latitude, park.radius};
        }
    }
    return parks;
}

int ParkLocator::distanceInMeters(const QGeoCoordinate &from, const QGeoCoordinate &to)
{
    constexpr double Radians = std::numbers::pi / 180;
    const double latitude1 = from.latitude() * Radians;
    const double latitude2 = to.latitude() * Radians;
    const double halfLatitude = std::sin((latitude2 - latitude1) / 2);
    const double halfLongitude = std::sin((to.longitude() - from.longitude()) * Radians / 2);
    const double a = halfLatitude * halfLatitude
                     + std::cos(latitude1) * std::cos(latitude2) * halfLongitude * halfLongitude;
    const double c = 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    return static_cast<int>(std::floor(EarthRadiusInKilometres * c * 1000 + 0.5));
}

const LocatedPark *ParkLocator::parkAt(const QList<LocatedPark> &parks, const QGeoCoordinate &fix)
{
    double bestDistance = NearestParkSearchStart;
    const LocatedPark *best = nullptr;
    for (const LocatedPark &park : parks) {
        const int distance = distanceInMeters({park.latitude, park.longitude}, fix);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &park;
        }
    }
    return best && bestDistance < best->radius + maxFaultToleranceInMeters ? best : nullptr;
}
