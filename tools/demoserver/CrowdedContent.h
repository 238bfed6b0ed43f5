#pragma once

#include <QByteArray>
#include <QSize>

namespace demo {

/// A hotspot list far longer than any park's: `count` popup pins spread over a map of that size, each
/// naming one of the first 11 hotspots, the last pin on top of the others.
QByteArray crowdedHotspotList(int count, QSize map = {2400, 1800});
/// A click-area file far longer than any park's: `count` small areas spread evenly over a welcome picture of
/// that size.
QByteArray crowdedTapAreas(int count, QSize picture);

} // namespace demo
