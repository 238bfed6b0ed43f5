#include "managers/resources/Manifest.h"

#include "platform/Storage.h"
#include "platform/XmlElement.h"

#include <QXmlStreamWriter>

namespace {

bool isPlainFolderName(const QString &name)
{
    return Storage::isSafeRelativePath(name) && name != "." && !name.contains('/') && !name.contains('\\');
}

} // namespace

std::optional<Manifest> Manifest::parse(const QByteArray &document)
{
    const auto root = XmlElement::parse(document);
    if (!root || !isPlainFolderName(root->attribute("language")))
        return std::nullopt;

    Manifest manifest{root->attribute("language"), root->attribute("version"), root->attribute("totalSize")};
    for (const XmlElement &element : root->children) {
        if (element.name != "file")
            continue;
        if (!Storage::isSafeRelativePath(element.text))
            return std::nullopt;
        manifest.entries << ManifestEntry{element.text, element.attribute("device"),
                                          element.attribute("hash")};
    }
    return manifest;
}

QByteArray Manifest::toXml() const
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("manifest");
    writer.writeAttribute("language", language);
    writer.writeAttribute("version", version);
    writer.writeAttribute("totalSize", totalSize);
    for (const ManifestEntry &entry : entries) {
        writer.writeStartElement("file");
        writer.writeAttribute("device", entry.device);
        writer.writeAttribute("hash", entry.hash);
        writer.writeCharacters(entry.path);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return document;
}
