/*
 * Reads XML from a stream into a tree of elements, or hands the root's children over singly. Both
 * ways go through readDocument, which strips leading blanks, refuses entity declarations and calls
 * back at the root; readElement then recurses through what lies below. Errors stay in the shared
 * reader, so each loop checks it and the whole recursion unwinds without exceptions.
 */
#include "platform/XmlElement.h"

#include "platform/InputLimits.h"
#include "platform/Storage.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

XmlElement readElement(QXmlStreamReader &reader, int depth)
{
    // Taken before the reader moves on, as it holds the name and attributes of the current token
    // only.
    XmlElement element{reader.name().toString(), reader.attributes()};
    // The root counts as depth 1. Raising an error here ends the loops of all the enclosing
    // elements too, which bounds the recursion and so the stack.
    if (depth > InputLimits::MaxXmlDepth)
        reader.raiseError("Nested too deep");

    // The end met here is this element's own, since each nested call reads up to and including the
    // end of its child.
    while (!reader.hasError() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    // Text arrives in pieces around the children: "a<b/>c" gives "ac". Trimming waits until all of
    // it is joined, so blanks between the pieces stay.
    element.text = element.text.trimmed();
    return element;
}

/// Reads the document and hands its root over; false when it is not well-formed or declares entities.
bool readDocument(const QByteArray &document, const std::function<void(QXmlStreamReader &)> &readRoot)
{
    QXmlStreamReader reader(XmlElement::withoutLeadingBlanks(document));
    // Without this, a prefix that the document does not declare would be an error.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isDTD() && !reader.entityDeclarations().isEmpty())
            return false;
        // readRoot reads up to the root's end, so the loop then sees only what follows the root.
        // It must go on to the end, as an error there also makes the document malformed.
        if (reader.isStartElement())
            readRoot(reader);
    }
    return !reader.hasError();
}

} // namespace

std::optional<XmlElement> XmlElement::parse(const QByteArray &document)
{
    std::optional<XmlElement> root;
    const bool read =
        readDocument(document, [&root](QXmlStreamReader &reader) { root = readElement(reader, 1); });
    return read ? std::move(root) : std::nullopt;
}

bool XmlElement::parseChildren(const QByteArray &document, const std::function<void(XmlElement &&)> &take,
                               XmlElement *root)
{
    // Only the return value tells whether what was taken is whole: a child in which the reader
    // stops is still handed over.
    return readDocument(document, [&take, root](QXmlStreamReader &reader) {
        if (root)
            *root = {reader.name().toString(), reader.attributes()};
        while (!reader.hasError() && reader.readNext() != QXmlStreamReader::EndElement) {
            if (reader.isStartElement())
                take(readElement(reader, 2));
        }
    });
}

QByteArray XmlElement::withoutLeadingBlanks(const QByteArray &document)
{
    // In UTF-16 each ASCII character is its byte and a zero byte, the zero first in big-endian order.
    const auto startsWith = [&document](const char *bytes) { return document.startsWith(bytes); };
    const qsizetype mark = startsWith("\xEF\xBB\xBF")                         ? 3
                           : startsWith("\xFE\xFF") || startsWith("\xFF\xFE") ? 2
                                                                              : 0;
    // Without a mark, a zero in the first or second byte tells the byte order.
    const bool bigEndian = startsWith("\xFE\xFF") || (document.size() > 1 && document[0] == '\0');
    const bool littleEndian =
        startsWith("\xFF\xFE") || (document.size() > 1 && document[1] == '\0' && !bigEndian);
    const qsizetype width = bigEndian || littleEndian ? 2 : 1;
    const qsizetype ascii = bigEndian ? 1 : 0;
    // For FE FF 00 0A 00 3C the mark is 2, the width 2 and ascii 1. At 2, byte 3 is a line feed
    // and byte 2 is zero, so start moves to 4 and FE FF 00 3C remains.
    const auto isBlank = [&](qsizetype at) {
        return at + width <= document.size() && QByteArrayView(" \t\r\n").contains(document[at + ascii])
               && (width == 1 || document[at + 1 - ascii] == '\0');
    };
    qsizetype start = mark;
    while (isBlank(start))
        start += width;
    // Most documents have no blanks in front, and stay shared.
    return start == mark ? document : document.left(mark) + document.sliced(start);
}

XmlElement XmlElement::fromResource(const QString &path)
{
    // A resource that does not parse throws here, as value() does on an empty optional.
    return parse(Storage::read(path).bytes).value();
}

QString XmlElement::attribute(const char *attributeName) const
{
    return attributes.value(QLatin1StringView(attributeName)).toString();
}

bool XmlElement::hasAttribute(const char *attributeName) const
{
    return attributes.hasAttribute(QLatin1StringView(attributeName));
}

const XmlElement *XmlElement::child(const char *childName) const
{
    const auto found = std::ranges::find(children, QString(childName), &XmlElement::name);
    // Points into this element's own vector, so it holds only as long as the element and its
    // children stay unchanged.
    return found == children.end() ? nullptr : &*found;
}
