#include "managers/resources/Manifest.h"

#include "managers/resources/ContentCache.h"
#include "platform/Storage.h"
#include "platform/XmlElement.h"

#include <QXmlStreamWriter>

namespace {

bool isPlainFolderName(const QString &name)
{
    return Storage::isSafeRelativePath(name) && !name.contains('/') && !name.contains('\\')
           && name != ContentCache::SHARED_CONTENT_DIRECTORY;
}

/// The stored manifest and the database belong to the load. An entry in the manifest's place would vouch for
/// the package before it is complete, and one below either would make a folder of it. Letter case may not
/// tell files apart on a device.
bool posesAsTheLoadsOwn(const QString &path)
{
    const QString plain = QString(path).replace('\\', '/');
    const QString top = plain.section('/', 0, 0);
    const auto is = [&top](const char *name) { return top.compare(name, Qt::CaseInsensitive) == 0; };
    return is(ContentCache::ManifestFile) || (top != plain && is(ContentCache::DatabaseFile));
}

} // namespace

std::optional<Manifest> Manifest::parse(const QByteArray &document)
{
    // Read entry by entry: a tree of the whole document held ten times its size.
    XmlElement root;
    QList<ManifestEntry> entries;
    bool safe = true;
    const bool read = XmlElement::parseChildren(
        document,
        [&entries, &safe](const XmlElement &element) {
            if (!safe || element.name != "file")
                return;
            safe = Storage::isSafeRelativePath(element.text) && !posesAsTheLoadsOwn(element.text);
            entries << ManifestEntry{element.text, element.attribute("device"), element.attribute("hash")};
        },
        &root);
    if (!read || !safe || !isPlainFolderName(root.attribute("language")))
        return std::nullopt;
    return Manifest{root.attribute("language"), root.attribute("version"), root.attribute("totalSize"),
                    std::move(entries)};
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
