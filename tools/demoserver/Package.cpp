/*
 * Serves packages through one download route and describes them in XML manifests. For each request
 * the route asks its source for the package, then answers with the manifest or looks up one file
 * and has its bytes made. The database builder runs a script against a temporary SQLite file and
 * reads the result back.
 */
#include "demoserver/Package.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

namespace demo {
namespace {

/// The error of the first statement that fails, or nothing.
QString runScript(const QString &script, const QString &file)
{
    // The connection is registered under the file's own name, so that builds running at the same
    // time do not share one. The caller removes it after this function returns, because Qt wants
    // the database and query objects gone by then.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", file);
    database.setDatabaseName(file);
    database.open();
    QSqlQuery query(database);
    // SQLite then does not wait for the disk, which a temporary file does not need.
    query.exec("PRAGMA synchronous = OFF");
    // A semicolon at a line end splits the script wherever it stands, even inside a string or a
    // trigger body.
    for (const QString &statement : script.split(";\n")) {
        if (!statement.trimmed().isEmpty() && !query.exec(statement))
            return query.lastError().text() + " in: " + statement;
    }
    return {};
}

} // namespace

PackageFile PackageFile::of(const QString &path, const QByteArray &bytes, const QString &device)
{
    return {path, device, hashOf(bytes), [bytes] { return bytes; }};
}

QByteArray Package::manifest() const
{
    // Paths count as well as hashes, in list order, so renaming or reordering files also gives a
    // new version.
    QString allHashes;
    for (const PackageFile &file : files)
        allHashes += file.path + file.hash;

    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.writeStartElement("manifest");
    writer.writeAttribute("language", language);
    writer.writeAttribute("version", hashOf(allHashes.toUtf8()));
    writer.writeAttribute("totalSize", totalSize);
    for (const PackageFile &file : files) {
        writer.writeStartElement("file");
        writer.writeAttribute("device", file.device);
        writer.writeAttribute("hash", file.hash);
        writer.writeCharacters(file.path);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return document;
}

QString hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QByteArray buildDatabase(const QString &script)
{
    QTemporaryFile file;
    file.open();
    const QString error = runScript(script, file.fileName());
    // Done before the throw, so that a failed script leaves no connection registered.
    QSqlDatabase::removeDatabase(file.fileName());
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return file.readAll();
}

void servePackages(ContentServer &server, PackageSource source)
{
    // Base64 keeps its slashes, so a file's name is the whole rest of the path.
    const QString pattern = R"(/download/get/(\d+)/(\w+)/(manifest|file)/(\w+)/1\.6/(.+))";
    server.route(pattern, [source = std::move(source)](const Request &request) -> Reply {
        const auto package =
            source(request.captures[0].toInt(), request.captures[1].toLower(), request.captures[3]);
        if (!package)
            return Reply::error(404);
        if (request.captures[2] == "manifest")
            return {package->manifest(), "application/xml"};

        // The decoded path is only compared with the package's own list and does not reach the
        // disk from here. A manifest request must carry this last part too, but it is not read.
        const QString path = QString::fromLatin1(QByteArray::fromBase64(request.captures[4].toLatin1()));
        const auto file = std::ranges::find(package->files, path, &PackageFile::path);
        return file == package->files.end() ? Reply::error(404)
                                            : Reply{file->bytes(), "application/octet-stream"};
    });
}

} // namespace demo
