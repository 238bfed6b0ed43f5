#include "demoserver/CrowdedContent.h"

namespace demo {

QByteArray crowdedHotspotList(int count, QSize map)
{
    // Steps that share no factor with the map's size reach every part of it.
    constexpr int StepX = 37;
    constexpr int StepY = 53;
    constexpr int Hotspots = 11;
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hotspots>\n";
    for (int pin = 0; pin < count; ++pin) {
        list += QString(R"(  <hotspot type="popup" x="%1" y="%2" data="%3"/>)")
                    .arg(pin * StepX % std::max(1, map.width()))
                    .arg(pin * StepY % std::max(1, map.height()))
                    .arg(1 + pin % Hotspots)
                    .toUtf8()
                + '\n';
    }
    return list + "</hotspots>\n";
}

} // namespace demo
