#pragma once

#include "managers/map/events/HotspotEvent.h"
#include "platform/Singleton.h"

#include <QUrl>

/// Reads the hotspots of the map, and finds their header pictures, which all parks share.
class HotspotManager : public QObject, public Singleton<HotspotManager> {
    Q_OBJECT
public:
    static constexpr auto HOTSPOT_HEADERS_DIRECTORY = "hotspot_headers";

    /// Answered with a hotspot, or none when the table lacks the row; a failed query is logged and never
    /// answered. A hotspot with a schedule is announced again, under the same request, once its times are in.
    RequestId getHotspotContent(int id);

    static QList<QUrl> resolveImageHeaderPaths(const QStringList &names);
    /// A name that would leave the folder gives the folder itself, which is no picture.
    static QString getHeaderImageFile(const QString &name);
    static QUrl getHeaderImageURL(const QString &name);

signals:
    void contentLoaded(const HotspotEvent &event);
    void extraContentLoaded(const HotspotEvent &event);

private:
    friend Singleton;
    HotspotManager() = default;

    void passOnExtraContent(const HotspotEvent &event);
};
