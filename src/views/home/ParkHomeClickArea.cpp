#include "views/home/ParkHomeClickArea.h"

#include "platform/Device.h"
#include "platform/Text.h"
#include "platform/XmlElement.h"
#include "utils/PhoneUtils.h"

namespace {

constexpr auto CallPrefix = "tel://";

qreal number(const XmlElement &element, const char *name)
{
    return Text::toNumber(element.attribute(name)).value_or(0);
}

} // namespace

std::optional<QList<ParkHomeClickArea>> ParkHomeClickArea::createClickAreasWithXMLList(const QByteArray &xml)
{
    const std::optional<XmlElement> root = XmlElement::parse(xml);
    if (!root)
        return std::nullopt;
    QList<ParkHomeClickArea> areas;
    for (const XmlElement &area : root->children) {
        areas << ParkHomeClickArea{
            {number(area, "x"), number(area, "y"), number(area, "width"), number(area, "height")},
            area.attribute("action")};
    }
    return areas;
}

void ParkHomeClickArea::run() const
{
    if (action.isEmpty())
        return;
    if (action.startsWith(CallPrefix))
        PhoneUtils::call(action.sliced(QString(CallPrefix).size()));
    else
        Device::current().openUrl(action);
}
