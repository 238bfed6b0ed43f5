#include "views/map/HotspotList.h"

#include "platform/Text.h"
#include "platform/XmlElement.h"

std::optional<std::vector<HotspotListEntry>> parseHotspotList(const QByteArray &document)
{
    const std::optional<XmlElement> root = XmlElement::parse(document);
    if (!root)
        return std::nullopt;
    std::vector<HotspotListEntry> entries;
    for (const XmlElement &pin : root->children) {
        const auto number = [&pin](const char *name) { return Text::toInt(pin.attribute(name)).value_or(0); };
        entries.push_back({pin.attribute("type"), number("x"), number("y"), number("data")});
    }
    return entries;
}
