#pragma once

#include "demoserver/ContentServer.h"

namespace demo {

struct PackageFile {
    /// A file whose hash is that of its bytes.
    static PackageFile of(const QString &path, const QByteArray &bytes, const QString &device = "all");

    QString path;
    QString device;
    QString hash;
    std::function<QByteArray()> bytes;
};

/// The content of one park in one language.
struct Package {
    /// Its version follows from the files' hashes, so it changes only when they do.
    QByteArray manifest() const;

    /// Lower case, as the manifest names it.
    QString language;
    QList<PackageFile> files;
    QString totalSize = "0";
};

QString hashOf(const QByteArray &bytes);
/// The bytes of a SQLite file after the script, whose statements each end with ";" and a line end.
/// Throws `std::runtime_error` for a statement that fails.
QByteArray buildDatabase(const QString &script);

/// Gives nothing for a park that it does not know. The language is in lower case; the resolution is the
/// density class that the download asks for, "mdpi" to "xxxhdpi".
using PackageSource =
    std::function<std::optional<Package>(int parkId, const QString &language, const QString &resolution)>;

/// Adds the routes of the content download.
void servePackages(ContentServer &server, PackageSource source);

} // namespace demo
