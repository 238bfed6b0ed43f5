/*
 * Reads the server's reply into advertisement entries and works out the order to show them in.
 * parseReply keeps an unreadable document, a root without children and a list of entries apart.
 * slotOrder sees bare positions and returns indices, so it depends on no entry type.
 */
#include "managers/advertisement/AdvertisementSet.h"

#include "platform/Text.h"
#include "platform/XmlElement.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>

namespace {

QString childText(const XmlElement &element, const char *name)
{
    const XmlElement *child = element.child(name);
    return child ? child->text : QString();
}

// Whitespace goes first, because the strict decoding fails on a character outside the Base64
// alphabet, line feeds included. An entry whose name fails stays in the list.
QString decodeName(QString encoded)
{
    encoded.remove(QRegularExpression(R"(\s)"));
    const auto decoded =
        QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

// Reads the bytes a second time just for the error text; the fixed text covers a reply that this
// reader accepts but XmlElement rejects.
QString parserMessage(const QByteArray &reply)
{
    QXmlStreamReader reader(reply);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QStringLiteral("Not a usable document");
}

} // namespace

namespace AdvertisementSet {

std::variant<QList<AdvertisementEntry>, NotXml, Empty> parseReply(const QByteArray &reply)
{
    const std::optional<XmlElement> root = XmlElement::parse(reply);
    if (!root)
        return NotXml{parserMessage(reply)};
    if (root->children.empty())
        return Empty{};

    QList<AdvertisementEntry> entries;
    for (const XmlElement &child : root->children) {
        AdvertisementEntry entry{decodeName(childText(child, "image_source")), childText(child, "link_type"),
                                 childText(child, "link")};
        if (child.child("news_item_id"))
            entry.newsItemId = Text::toInt(childText(child, "news_item_id")).value_or(-1);
        entry.position = Text::toInt(childText(child, "position")).value_or(0);
        entries << entry;
    }
    return entries;
}

// Positions {2, 1, 2} hold no 0, so they map to slots 1, 0, 1; index 2 replaces index 0 and the
// result is {1, 2}. Positions {0, 5} count from 0, slot 5 falls outside, and {0} is left.
QList<qsizetype> slotOrder(const QList<int> &positions)
{
    const int first = positions.contains(0) ? 0 : 1;
    std::array<std::optional<qsizetype>, NumSlots> places;
    for (qsizetype index = 0; index < positions.size(); ++index) {
        const int slot = positions[index] - first;
        if (slot >= 0 && slot < NumSlots)
            places.at(slot) = index;
    }
    QList<qsizetype> order;
    for (const auto &slot : places) {
        if (slot)
            order << *slot;
    }
    return order;
}

} // namespace AdvertisementSet
