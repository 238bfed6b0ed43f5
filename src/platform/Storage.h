#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

/// The app's private files. Only `path` needs the UI thread.
namespace Storage {

inline constexpr auto OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

struct Outcome {
    /// The system's message; empty on success.
    QString error;

    explicit operator bool() const { return error.isEmpty(); }
};

struct Content : Outcome {
    QByteArray bytes;
};

/// The full path of a place in the storage directory.
QString path(const QString &relativePath = {});

/// Whether a name from outside has the one form of a place below the folder it is appended to: not absolute,
/// and no segment empty, "." or "..".
bool isSafeRelativePath(const QString &name);
/// A file itself, not a folder and not a link.
bool isPlainFile(const QString &path);
/// Whether a link stands in the place of the path or of one of its folders below `within`, so that reading
/// or deleting it could reach what lies outside.
bool leadsOut(const QString &path, const QString &within);

Content read(const QString &file);
/// Replaces the file as a whole or not at all, creating folders as needed. A link in the file's place is
/// replaced, never followed. Below `within`, whatever stands in the place of the file or of one of its
/// folders is cleared away first: a folder where the file goes, a file or a link where a folder goes.
Outcome write(const QString &file, const QByteArray &bytes, const QString &within = {});
/// Puts a finished file in the place of another in one step, creating folders as needed, with the same rules.
Outcome move(const QString &from, const QString &to, const QString &within = {});
/// Waits until the file would survive a loss of power.
Outcome sync(const QString &file);
Outcome remove(const QString &file);
/// A folder with all in it, or a file; a link is removed, never followed. What is not there counts as
/// removed.
Outcome removeTree(const QString &folder);

} // namespace Storage
