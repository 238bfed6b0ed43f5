#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// One entry of the map's hotspot list.
struct HotspotListEntry {
    QString type;
    /// The pin's top-left corner, in pixels of the map picture.
    int x = 0;
    int y = 0;
    /// The hotspot of a popup pin.
    int data = 0;

    bool operator==(const HotspotListEntry &) const = default;
};

/// Every child of the root is a pin, in order; a number that is missing or none reads as 0, and a fraction
/// is cut off. Nothing for a text that is not well-formed XML.
std::optional<std::vector<HotspotListEntry>> parseHotspotList(const QByteArray &document);
