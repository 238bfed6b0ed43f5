#include "managers/resources/Manifest.h"

#include "managers/resources/ContentCache.h"
#include "platform/Logger.h"
#include "platform/Storage.h"
#include "platform/XmlElement.h"

#include <QXmlStreamWriter>

namespace {

const Logger logger("ParkResourceManager");

/// The language names a folder beside the park's folder for all languages, which it must not be.
bool isPlainFolderName(const QString &name)
{
    return Storage::isSafeRelativePath(name) && !name.contains('/') && !name.contains('\\')
           && !Storage::isSameName(name, ContentCache::SHARED_CONTENT_DIRECTORY);
}

/// The stored manifest and the database belong to the load. An entry in the manifest's place would vouch for
/// the package before it is complete, and one below either would make a folder of it. A listing of the
/// package's folder names the manifest itself.
bool posesAsTheLoadsOwn(const QString &path)
{
    const QString plain = QString(path).replace('\\', '/');
    const QString top = plain.section('/', 0, 0);
    return Storage::isSameName(top, ContentCache::ManifestFile)
           || (top != plain && Storage::isSameName(top, ContentCache::DatabaseFile));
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
            safe = Storage::isSafeRelativePath(element.text);
            if (safe && posesAsTheLoadsOwn(element.text)) {
                logger.warn(
                    "parseManifest, skipping the entry '{0}': it stands in the place of the load's own.",
                    element.text);
                return;
            }
            entries << ManifestEntry{element.text, element.attribute("device"), element.attribute("hash")};
        },
        &root);
    if (!read || !safe || !isPlainFolderName(root.attribute("language")))
        return std::nullopt;
    return Manifest{root.attribute("language"), root.attribute("version"), root.attribute("totalSize"),
                    std::move(entries)};
}

QList<ManifestEntry> Manifest::entriesFor(const QString &deviceType) const
{
    QList<ManifestEntry> own = entries;
    own.removeIf([&deviceType](const ManifestEntry &entry) { return !entry.isFor(deviceType); });
    return own;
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
