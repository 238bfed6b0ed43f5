#include "platform/Storage.h"

#include "platform/Device.h"

#include <QSaveFile>

#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path native(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

Storage::Outcome outcomeOf(const std::error_code &error)
{
    return {error ? QString::fromStdString(error.message()) : QString()};
}

Storage::Outcome createFolderFor(const QString &file)
{
    std::error_code error;
    std::filesystem::create_directories(native(file).parent_path(), error);
    return outcomeOf(error);
}

} // namespace

QString Storage::path(const QString &relativePath)
{
    return Device::current().storageDirectory() + '/' + relativePath;
}

bool Storage::isSafeRelativePath(const QString &name)
{
    const QString path = QString(name).replace('\\', '/');
    return !path.isEmpty() && !path.startsWith('/') && !path.contains(QChar::Null)
           && !path.split('/').contains("..");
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

Storage::Outcome Storage::write(const QString &file, const QByteArray &bytes)
{
    if (Outcome folder = createFolderFor(file); !folder)
        return folder;

    QSaveFile target(file);
    if (target.open(QIODevice::WriteOnly) && target.setPermissions(OwnerOnly)
        && target.write(bytes) == bytes.size() && target.commit())
        return {};
    return {target.errorString()};
}

Storage::Outcome Storage::move(const QString &from, const QString &to)
{
    if (Outcome folder = createFolderFor(to); !folder)
        return folder;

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
    std::error_code error;
    std::filesystem::remove_all(native(folder), error);
    return outcomeOf(error);
}
