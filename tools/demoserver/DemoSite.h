#pragma once

#include "demoserver/Sources.h"

namespace demo {

struct SiteOptions {
    /// Called on the server's threads.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    bool publishAppMessage = false;
    /// Prints every reservation that arrives on standard error.
    bool printReservations = false;
};

/// The demo content, as a value that routes keep.
class DemoSite {
public:
    /// Adds all routes: a living park for every park that the app lists, in all four languages.
    static void install(ContentServer &server, const SiteOptions &options = {});

    Sources sourcesFor(int parkId, const QString &language, const QString &resolution = "xhdpi") const
    {
        return {parkId, language, _origin, _now(), resolution};
    }

private:
    DemoSite(QString origin, std::function<QDateTime()> now)
        : _origin(std::move(origin)), _now(std::move(now))
    {
    }

    QString _origin;
    std::function<QDateTime()> _now;
};

} // namespace demo
