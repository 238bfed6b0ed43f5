/*
 * Reads tap areas from a park's XML, cuts them to the picture and carries out their actions. The
 * result is either the whole usable list or nothing, so a caller can tell a file without areas
 * from one that is not XML.
 */
#include "views/home/ParkHomeClickArea.h"

#include "platform/ContentLinks.h"
#include "platform/InputLimits.h"
#include "platform/Logger.h"
#include "platform/Text.h"
#include "platform/XmlElement.h"
#include "utils/PhoneUtils.h"

namespace {

const Logger logger("ParkHomeView");
constexpr auto CallPrefix = "tel://";

qreal number(const XmlElement &element, const char *name)
{
    return Text::toNumber(element.attribute(name)).value_or(0);
}

} // namespace

std::optional<QList<ParkHomeClickArea>> ParkHomeClickArea::createClickAreasWithXMLList(const QByteArray &xml)
{
    QList<ParkHomeClickArea> areas;
    qsizetype count = 0;
    const bool read = XmlElement::parseChildren(xml, [&areas, &count](const XmlElement &area) {
        // Counting goes on past the limit although nothing more is stored, so that the warning can
        // name the full number.
        if (++count > InputLimits::MaxClickAreas)
            return;
        areas << ParkHomeClickArea{
            {number(area, "x"), number(area, "y"), number(area, "width"), number(area, "height")},
            area.attribute("action")};
    });
    if (!read)
        return std::nullopt;
    if (count > InputLimits::MaxClickAreas)
        logger.warn("createClickAreasWithXMLList, the file has {0} areas; only the first {1} are used", count,
                    InputLimits::MaxClickAreas);
    return areas;
}

// On a picture 100 wide, an area from 90 to 110 keeps 90 to 100; one wholly outside becomes empty.
QRectF ParkHomeClickArea::within(QSizeF picture) const
{
    // An area of no size or of a negative one takes no taps, wherever it lies.
    return rect.isEmpty() ? QRectF() : rect.intersected({{0, 0}, picture});
}

void ParkHomeClickArea::run() const
{
    if (action.isEmpty())
        return;
    if (action.startsWith(CallPrefix))
        PhoneUtils::call(action.sliced(QString(CallPrefix).size()));
    else
        ContentLinks::openInSystem(action);
}
