#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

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
/// Whether two names may stand for one file on a file system that ignores letter case or the form of a
/// letter, as many phones' do.
bool isSameName(const QString &name, const QString &other);
/// A file itself, not a folder and not a link.
bool isPlainFile(const QString &path);
/// Whether a link stands in the place of the path or of one of its folders below `within`, so that reading
/// or deleting it could reach what lies outside.
bool leadsOut(const QString &path, const QString &within);

Content read(const QString &file);
/// Replaces the file as a whole or not at all, creating folders as needed, and waits for the disk. A link in
/// the file's place is replaced, never followed, and so is a file that cannot be read. Below `within`,
/// whatever stands in the place of the file or of one of its folders is cleared away first: a folder where
/// the file goes, a file or a link where a folder goes.
Outcome write(const QString &file, const QByteArray &bytes, const QString &within = {});

/// A new file, readable by its owner only, that takes the place of another only once all of it has been
/// written: a write that fails, even at the last flush of a buffer, as on a full disk, leaves the other as it
/// was. Every write of the storage ends this way. What is not committed is deleted.
class Draft {
public:
    enum class Sync { Wait, Later };

    /// In the folder, which it creates as needed; it must lie on the file system of the places it may take.
    explicit Draft(const QString &folder);
    Q_DISABLE_COPY_MOVE(Draft)

    /// The first failure stays the outcome of the draft.
    Outcome append(const QByteArray &bytes);
    /// Puts it in the file's place as `move` does. With `Sync::Later` the caller makes it durable.
    Outcome commit(const QString &file, const QString &within = {}, Sync sync = Sync::Wait);

private:
    QTemporaryFile _file;
    Outcome _outcome;
};
/// Deletes the drafts that a run cut short in mid-write left in the folder itself: plain files of a draft's
/// name, nothing below the folder and nothing else.
void removeDrafts(const QString &folder);

/// Puts a finished file in the place of another in one step, creating folders as needed, with the same rules.
Outcome move(const QString &from, const QString &to, const QString &within = {});
/// Waits until the file would survive a loss of power.
Outcome sync(const QString &file);
Outcome remove(const QString &file);
/// A folder with all in it, or a file; a link is removed, never followed. What is not there counts as
/// removed.
Outcome removeTree(const QString &folder);

} // namespace Storage
