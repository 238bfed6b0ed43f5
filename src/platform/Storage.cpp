#include "platform/Storage.h"

#include "platform/Device.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr auto DraftPrefix = ".draft-";
/// The temporary file puts six letters in the place of the X's.
constexpr auto DraftLetters = "XXXXXX";

std::filesystem::path native(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

Storage::Outcome outcomeOf(const std::error_code &error)
{
    return {error ? QString::fromStdString(error.message()) : QString()};
}

bool liesBelow(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + '/');
}

/// What stands in the place of a folder that the storage needs is cleared away: a file, or a link, which is
/// removed and never followed.
Storage::Outcome createFolderFor(const QString &file, const QString &within)
{
    QStringList folders;
    for (QString folder = QFileInfo(file).path(); liesBelow(folder, within);
         folder = QFileInfo(folder).path())
        folders.prepend(folder);
    for (const QString &folder : std::as_const(folders)) {
        const QFileInfo place(folder);
        if ((place.isSymLink() || (place.exists() && !place.isDir())) && !QFile::remove(folder))
            return {QString("%1 stands where a folder must be.").arg(folder)};
    }

    std::error_code error;
    std::filesystem::create_directories(native(file).parent_path(), error);
    return outcomeOf(error);
}

/// A folder in a file's place goes, with all in it, as nothing could ever be stored there otherwise.
Storage::Outcome clearPlaceOf(const QString &file, const QString &within)
{
    if (Storage::Outcome folder = createFolderFor(file, within); !folder)
        return folder;
    const QFileInfo place(file);
    if (liesBelow(file, within) && place.isDir() && !place.isSymLink())
        return Storage::removeTree(file);
    return {};
}

} // namespace

QString Storage::path(const QString &relativePath)
{
    return Device::current().storageDirectory() + '/' + relativePath;
}

bool Storage::isSafeRelativePath(const QString &name)
{
    const QStringList segments = QString(name).replace('\\', '/').split('/');
    return !name.contains(QChar::Null) && std::ranges::none_of(segments, [](const QString &segment) {
        return segment.isEmpty() || segment == "." || segment == "..";
    });
}

bool Storage::isSameName(const QString &name, const QString &other)
{
    const auto folded = [](const QString &text) {
        return text.normalized(QString::NormalizationForm_C).toCaseFolded();
    };
    return folded(name) == folded(other);
}

bool Storage::leadsOut(const QString &path, const QString &within)
{
    for (QString place = QDir::cleanPath(path); liesBelow(place, within); place = QFileInfo(place).path()) {
        if (QFileInfo(place).isSymLink())
            return true;
    }
    return false;
}

bool Storage::isPlainFile(const QString &path)
{
    const QFileInfo place(path);
    return place.isFile() && !place.isSymLink();
}

Storage::Content Storage::read(const QString &file)
{
    QFile source(file);
    Content content;
    if (source.open(QIODevice::ReadOnly))
        content.bytes = source.readAll();
    if (source.error() != QFile::NoError)
        content.error = source.errorString();
    return content;
}

Storage::Outcome Storage::write(const QString &file, const QByteArray &bytes, const QString &within)
{
    if (Outcome place = clearPlaceOf(file, within); !place)
        return place;
    Draft draft(QFileInfo(file).path());
    draft.append(bytes);
    return draft.commit(file, within);
}

Storage::Draft::Draft(const QString &folder) : _file(folder + '/' + DraftPrefix + DraftLetters)
{
    if (!QDir().mkpath(folder) || !_file.open() || !_file.setPermissions(OwnerOnly))
        _outcome = {_file.errorString()};
}

Storage::Outcome Storage::Draft::append(const QByteArray &bytes)
{
    if (_outcome && _file.write(bytes) != bytes.size())
        _outcome = {_file.errorString()};
    return _outcome;
}

Storage::Outcome Storage::Draft::commit(const QString &file, const QString &within, Sync sync)
{
    // A write below the buffer's size fails only here; Qt's own save file would report success and put an
    // empty file in the place of the old one.
    if (_outcome && !_file.flush())
        _outcome = {_file.errorString()};
    if (_outcome && sync == Sync::Wait && ::fsync(_file.handle()) != 0)
        _outcome = {qt_error_string(errno)};
    // A rename replaces whatever stands in the file's place, a link or a file that this app cannot read.
    if (_outcome)
        _outcome = move(_file.fileName(), file, within);
    _file.setAutoRemove(!_outcome);
    return _outcome;
}

void Storage::removeDrafts(const QString &folder)
{
    static const QRegularExpression draftName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(DraftPrefix) + "[A-Za-z]{6}"));
    const QDir place(folder);
    const QStringList names =
        place.entryList({DraftPrefix + QString('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (draftName.match(name).hasMatch())
            QFile::remove(place.filePath(name));
    }
}

Storage::Outcome Storage::move(const QString &from, const QString &to, const QString &within)
{
    if (Outcome place = clearPlaceOf(to, within); !place)
        return place;

    std::error_code error;
    std::filesystem::rename(native(from), native(to), error);
    return outcomeOf(error);
}

Storage::Outcome Storage::sync(const QString &file)
{
    QFile target(file);
    if (!target.open(QIODevice::ReadOnly))
        return {target.errorString()};
    return {::fsync(target.handle()) == 0 ? QString() : qt_error_string(errno)};
}

Storage::Outcome Storage::remove(const QString &file)
{
    QFile target(file);
    return {target.remove() ? QString() : target.errorString()};
}

Storage::Outcome Storage::removeTree(const QString &folder)
{
    // A final "/" would lead through a link in the folder's place.
    const QString place = QDir::cleanPath(folder);
    // Also where a file stands in the place of one of its folders.
    if (const QFileInfo info(place); !info.exists() && !info.isSymLink())
        return {};
    std::error_code error;
    std::filesystem::remove_all(native(place), error);
    return outcomeOf(error);
}
