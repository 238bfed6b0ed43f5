#include "views/map/HotspotList.h"

#include "platform/Text.h"
#include "platform/XmlElement.h"

std::optional<std::vector<HotspotListEntry>> parseHotspotList(const QByteArray &document)
{
    // Read pin by pin: a tree of the whole list held ten times the size of a crowded one.
    std::vector<HotspotListEntry> entries;
    const bool read = XmlElement::parseChildren(document, [&entries](const XmlElement &pin) {
        const auto number = [&pin](const char *name) { return Text::toInt(pin.attribute(name)).value_or(0); };
        entries.push_back({pin.attribute("type"), number("x"), number("y"), number("data")});
    });
    if (!read)
        return std::nullopt;
    return entries;
}
