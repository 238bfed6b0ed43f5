// One fuzz target for every parser of outside input. The first byte picks the parser, the rest is the input.
#include "components/HtmlDialect.h"
#include "managers/advertisement/AdvertisementSet.h"
#include "managers/food/reservation/ReservationStorageData.h"
#include "managers/news/NewsFeed.h"
#include "managers/resources/Manifest.h"
#include "platform/PngRows.h"
#include "platform/Text.h"
#include "platform/XmlElement.h"
#include "views/home/ParkHomeClickArea.h"
#include "views/map/HotspotList.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

// Results are dropped, as a run only looks for crashes and uncaught exceptions. The remainder
// gives every first byte a parser, so 13 picks case 3. A new case needs a larger divisor, which
// also changes the parser that saved inputs reach.
void parse(uint8_t parser, const QByteArray &input)
{
    switch (parser % 10) {
    case 0:
        XmlElement::parse(input);
        break;
    case 1:
        // Whatever is accepted must survive a round trip: if its own XML is refused, value()
        // throws and the run fails.
        if (const auto manifest = Manifest::parse(input))
            Manifest::parse(manifest->toXml()).value();
        break;
    case 2:
        NewsFeed::parse(input);
        break;
    case 3: {
        const auto reply = AdvertisementSet::parseReply(input);
        // Null when the reply holds its other alternative. Otherwise the positions go on to
        // slotOrder just as they were parsed.
        if (const auto *set = std::get_if<0>(&reply)) {
            QList<int> positions;
            for (const AdvertisementEntry &entry : *set)
                positions << entry.position;
            AdvertisementSet::slotOrder(positions);
        }
        break;
    }
    case 4:
        ParkHomeClickArea::createClickAreasWithXMLList(input);
        break;
    case 5:
        parseHotspotList(input);
        break;
    case 6:
        ReservationStorageData::fromJson(input);
        break;
    case 7:
        HtmlDialect::clean(QString::fromUtf8(input));
        break;
    case 8: {
        // Two bytes give the size it is read at, as the picture decoder would ask for it.
        if (input.size() < 2)
            break;
        QBuffer file;
        file.setData(input.sliced(2));
        file.open(QIODevice::ReadOnly);
        // Each side is 1 to 64, so a byte of 200 gives 1 + 8 = 9. Without uchar, a negative char
        // could give a size below 1.
        readPngRows(file, {1 + uchar(input[0]) % 64, 1 + uchar(input[1]) % 64});
        break;
    }
    default:
        Text::toInt(QString::fromUtf8(input));
        Text::toBase64Lines(QString::fromUtf8(input));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // There is no byte to pick a parser with. A single byte is enough, and its parser then gets
    // empty input.
    if (size == 0)
        return 0;
    parse(data[0], QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1));
    return 0;
}
