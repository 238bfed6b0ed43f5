/*
 * Builds two XML documents of any length in memory, one of pins on a map and one of tap areas on a
 * picture. Both append one element per index, and each position follows from the index and the
 * size alone, so equal arguments give equal bytes. Pins step along and wrap around the map's
 * edges, while areas take the cells of a grid.
 */
#include "demoserver/CrowdedContent.h"

#include <QPoint>
#include <QString>

#include <algorithm>
#include <cmath>

namespace demo {
namespace {

/// Places on a grid over the picture, row by row, so that a count fills it evenly.
QPoint spread(int index, int count, QSize picture)
{
    const int width = picture.width();
    const int height = std::max(picture.height(), 1);
    // For 100 places on 400 by 100 pixels this gives sqrt(400) = 20 columns and 5 rows. The lower
    // bound of 1 keeps the divisions below defined when the count or the width is 0.
    const int columns = std::max(1, static_cast<int>(std::sqrt(double(count) * width / height)));
    const int rows = (count + columns - 1) / columns;
    return {index % columns * width / columns, index / columns * height / std::max(rows, 1)};
}

} // namespace

QByteArray crowdedHotspotList(int count, QSize map)
{
    // Steps that share no factor with the map's size reach every part of it.
    constexpr int StepX = 37;
    constexpr int StepY = 53;
    constexpr int Hotspots = 11;
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hotspots>\n";
    for (int pin = 0; pin < count; ++pin) {
        // On the default map pin 65 has x = 2405 % 2400 = 5, y = 3445 % 1800 = 1645 and data 1 +
        // 10 = 11.
        list += QString(R"(  <hotspot type="popup" x="%1" y="%2" data="%3"/>)")
                    .arg(pin * StepX % std::max(1, map.width()))
                    .arg(pin * StepY % std::max(1, map.height()))
                    .arg(1 + pin % Hotspots)
                    .toUtf8()
                + '\n';
    }
    return list + "</hotspots>\n";
}

QByteArray crowdedTapAreas(int count, QSize picture)
{
    QByteArray areas = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<clickareas>\n";
    for (int index = 0; index < count; ++index) {
        const QPoint place = spread(index, count, picture);
        areas += QString(R"(<area x="%1" y="%2" width="8" height="8" action="https://example.com/area/%3"/>)")
                     .arg(place.x())
                     .arg(place.y())
                     .arg(index)
                     .toUtf8()
                 + '\n';
    }
    return areas + "</clickareas>\n";
}

} // namespace demo
