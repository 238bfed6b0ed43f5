/*
 * Keeps the language, the park and the messaging choice in one file each, with a copy in memory. A
 * save writes the file first and touches the copy only when the write worked; a read refreshes the
 * copy from the file. Numbers are stored as four bytes, the language as bare UTF-8 text that must
 * pass the check for a known locale. When a park fails to load, its file is removed, so that the
 * next read finds no choice.
 */
#include "managers/StoreAppManager.h"

#include "managers/LanguageManager.h"
#include "managers/loading/ParkLoadingManager.h"
#include "platform/Logger.h"
#include "platform/Storage.h"

#include <QStringDecoder>
#include <QtEndian>

namespace {

const Logger logger("StoreAppManager");

constexpr auto LanguageFile = ".QMLanguage";
constexpr auto ParkFile = ".QMPark";
constexpr auto MessagingFile = ".QMMessagingSettings";
constexpr qsizetype NumberSize = sizeof(qint32);

bool save(const char *operation, const char *file, const QByteArray &bytes)
{
    logger.debug(operation);
    // A folder in the file's place would refuse every save.
    const Storage::Outcome written = Storage::write(Storage::path(file), bytes, Storage::path());
    if (!written)
        logger.warn("{0}, error while writing file: {1}", operation, written.error);
    return bool(written);
}

// A missing file just means that nothing was saved, so it gives no warning; an unreadable or too
// short one does. With the default least size of 0, an empty file counts as read.
std::optional<QByteArray> read(const char *operation, const char *file, qsizetype leastSize = 0)
{
    logger.debug(operation);
    if (!QFile::exists(Storage::path(file)))
        return std::nullopt;

    const Storage::Content content = Storage::read(Storage::path(file));
    if (content && content.bytes.size() >= leastSize)
        return content.bytes;
    logger.warn("{0}, error while handling file: {1}", operation,
                content ? "End of file was encountered." : content.error);
    return std::nullopt;
}

bool saveNumber(const char *operation, const char *file, int number, int &cache)
{
    QByteArray bytes(NumberSize, Qt::Uninitialized);
    // The byte order is fixed, whatever the device uses: 258 is stored as 00 00 01 02.
    qToBigEndian<qint32>(number, bytes.data());
    const bool saved = save(operation, file, bytes);
    if (saved)
        cache = number;
    return saved;
}

bool readNumber(const char *operation, const char *file, int &cache)
{
    const auto bytes = read(operation, file, NumberSize);
    // A failed read leaves the cache as it was, and bytes after the first four are ignored.
    if (bytes)
        cache = qFromBigEndian<qint32>(bytes->constData());
    return bytes.has_value();
}

} // namespace

void StoreAppManager::setUp()
{
    connect(&ParkLoadingManager::getInstance(), &ParkLoadingManager::parkLoadError, this,
            &StoreAppManager::parkLoadingErrorHandler);
}

bool StoreAppManager::saveLanguage(const QString &locale)
{
    const bool saved = save("savedLanguage", LanguageFile, locale.toUtf8());
    if (saved)
        cacheLanguage(locale);
    return saved;
}

bool StoreAppManager::saveParkId(int id)
{
    return saveNumber("saveParkId", ParkFile, id, _storedParkId);
}

bool StoreAppManager::saveMessagingSetting(int option)
{
    return saveNumber("saveMessagingSetting", MessagingFile, option, _storedMessageSettingId);
}

bool StoreAppManager::readLanguage()
{
    const auto bytes = read("readLanguage", LanguageFile);
    // The file holds the locale and nothing else: a byte-order mark is kept, so that it fails the check.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // Without a file the cached language stays; a file with an unknown locale empties it. Both
    // answer false.
    return bytes && cacheLanguage(decoder.decode(*bytes));
}

bool StoreAppManager::readPark()
{
    return readNumber("readPark", ParkFile, _storedParkId);
}

bool StoreAppManager::readMessageSetting()
{
    return readNumber("readMessageSetting", MessagingFile, _storedMessageSettingId);
}

bool StoreAppManager::cacheLanguage(const QString &locale)
{
    _storedLanguage = LanguageManager::isValidLanguage(locale) ? locale : QString();
    return !_storedLanguage.isEmpty();
}

void StoreAppManager::parkLoadingErrorHandler()
{
    logger.debug("parkLoadingErrorHandler, park load error. Removing saved park id to prevent lockup.");
    // Only the file goes. The cached id stays, while hasParkSet, which asks the file, answers
    // false until a park is saved again.
    if (const Storage::Outcome removed = Storage::remove(Storage::path(ParkFile)); !removed)
        logger.warn("parkLoadingErrorHandler, error while deleting saved park id file: {0}", removed.error);
}
