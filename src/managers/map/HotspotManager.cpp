#include "managers/map/HotspotManager.h"

#include "managers/database/DatabaseManager.h"
#include "managers/map/Hotspot.h"
#include "managers/resources/ContentCache.h"
#include "platform/Logger.h"
#include "platform/Storage.h"

namespace {

const Logger logger("HotspotManager");

QString headersFolder()
{
    return QString(ContentCache::HOTSPOT_CONTENT_DIRECTORY) + '/' + HotspotManager::HOTSPOT_HEADERS_DIRECTORY;
}

} // namespace

RequestId HotspotManager::getHotspotContent(int id)
{
    logger.debug("loadContentsFromDatabase - getHotspotContent");
    // A table that lacks a column fails the statement; answered as no hotspot, its pin opens again.
    return DatabaseManager::getInstance().executeQuery(
        {"SELECT * FROM hotspots WHERE id = :id", {{":id", id}}}, this,
        [this](const SqlResult &result) {
            HotspotEvent event{.requestId = result.requestId};
            if (!result.rows.isEmpty()) {
                event.hotspot = std::make_shared<Hotspot>(result.rows.first());
                passOnExtraContent(event);
            }
            emit contentLoaded(event);
        },
        [this](const SqlError &error) {
            logger.error("databaseQueryErrorHandler, error: '{0}', details: '{1}'", error.message,
                         error.details);
            emit contentLoaded({.requestId = error.requestId});
        });
}

void HotspotManager::passOnExtraContent(const HotspotEvent &event)
{
    // Weak, so that a hotspot whose schedule never comes is not kept by its own connection.
    connect(
        event.hotspot.get(), &Hotspot::extraContentLoaded, this,
        [this, requestId = event.requestId, hotspot = std::weak_ptr(event.hotspot)] {
            if (auto loaded = hotspot.lock())
                emit extraContentLoaded({.requestId = requestId, .hotspot = std::move(loaded)});
        },
        Qt::SingleShotConnection);
}

QList<QUrl> HotspotManager::resolveImageHeaderPaths(const QStringList &names)
{
    QList<QUrl> addresses;
    for (const QString &name : names)
        addresses << getHeaderImageURL(name);
    return addresses;
}

QString HotspotManager::getHeaderImageFile(const QString &name)
{
    const QString file = ContentCache::fileIn(headersFolder(), name);
    return file.isEmpty() ? Storage::path(ContentCache::DOWNLOADED_DATA_DIRECTORY + headersFolder()) : file;
}

QUrl HotspotManager::getHeaderImageURL(const QString &name)
{
    return QUrl::fromLocalFile(getHeaderImageFile(name));
}
