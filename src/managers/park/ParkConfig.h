#pragma once

#include <QList>
#include <QString>

/// A park as the configuration built into the app lists it.
struct ConfiguredPark {
    int id = 0;
    QString name;
    /// The number of stars.
    int rating = 0;
    /// Begins with a placeholder, "[LOCATION_PREFIX1]" to "[LOCATION_PREFIX4]".
    QString location;
    /// Degrees and metres; 0 when the configuration has none.
    double longitude = 0;
    double latitude = 0;
    double radius = 0;
};

struct ConfiguredCountry {
    /// A key of the text bundle.
    QString name;
    QList<ConfiguredPark> parks;
};

using ParkConfig = QList<ConfiguredCountry>;
