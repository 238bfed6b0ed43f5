#include "platform/XmlElement.h"

#include "platform/Storage.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

constexpr int MaxDepth = 200;

XmlElement readElement(QXmlStreamReader &reader, int depth)
{
    XmlElement element{reader.name().toString(), reader.attributes()};
    if (depth > MaxDepth)
        reader.raiseError("Nested too deep");

    while (!reader.hasError() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    element.text = element.text.trimmed();
    return element;
}

/// Reads the document and hands its root over; false when it is not well-formed or declares entities.
bool readDocument(const QByteArray &document, const std::function<void(QXmlStreamReader &)> &readRoot)
{
    // Servers put blank lines before the declaration, which a strict reader refuses.
    QXmlStreamReader reader(document.trimmed());
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isDTD() && !reader.entityDeclarations().isEmpty())
            return false;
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

bool XmlElement::parseChildren(const QByteArray &document, const std::function<void(XmlElement &&)> &take)
{
    return readDocument(document, [&take](QXmlStreamReader &reader) {
        while (!reader.hasError() && reader.readNext() != QXmlStreamReader::EndElement) {
            if (reader.isStartElement())
                take(readElement(reader, 2));
        }
    });
}

XmlElement XmlElement::fromResource(const QString &path)
{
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
    return found == children.end() ? nullptr : &*found;
}
