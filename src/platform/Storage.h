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

/// Whether a name from outside stays below the folder it is appended to: not empty, not absolute, no "..".
bool isSafeRelativePath(const QString &name);

Content read(const QString &file);
/// Replaces the file as a whole or not at all, creating folders as needed. A link in the file's place is
/// replaced, never followed; a link among its folders below `within` fails the write, as it could lead out.
Outcome write(const QString &file, const QByteArray &bytes, const QString &within = {});
/// Puts a finished file in the place of another in one step, creating folders as needed, with the same rules.
Outcome move(const QString &from, const QString &to, const QString &within = {});
/// Waits until the file would survive a loss of power.
Outcome sync(const QString &file);
Outcome remove(const QString &file);
/// A folder that is not there counts as removed.
Outcome removeTree(const QString &folder);

} // namespace Storage
