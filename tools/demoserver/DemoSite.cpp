#include "demoserver/DemoSite.h"

#include "demoserver/DemoPackages.h"
#include "demoserver/Reservations.h"

#include <QFile>

namespace demo {
namespace {

void serveShop(ContentServer &server, const DemoSite &site)
{
    server.route("/mobile.php", [site](const Request &request) {
        return site.sourcesFor(request.fields["park"].toInt(), request.fields["taal"])
            .reply("site/shop.html");
    });
    // Web pages borrow the pictures of the content package.
    server.route("/pictures/(.+)", [site](const Request &request) {
        return site.sourcesFor(0, {}).reply("package/" + request.captures[0]);
    });
}

/// A park keeps its menus in each language, so the park database names them by the language and the file.
void serveMenus(ContentServer &server, const DemoSite &site)
{
    server.route(R"(/menus/(\w+)/(.+))", [site](const Request &request) {
        return site.sourcesFor(0, request.captures[0]).reply("site/menus/" + request.captures[1]);
    });
}

void serveAppMessage(ContentServer &server, const DemoSite &site, bool published)
{
    server.route(R"(/api/getAppMessage/(\w+))", [site, published](const Request &request) {
        if (request.headers["authorization"] != DEMO_ACCESS_TOKEN)
            return Reply::error(401);
        return published ? site.sourcesFor(0, request.captures[0]).reply("app-message.txt") : Reply{"ERROR"};
    });
}

/// The daily set names its pictures as the language and the file, which the picture's address carries.
void serveAdvertisements(ContentServer &server, const DemoSite &site)
{
    server.route(R"(/advertisement/getDailySet/(\d+)/(\w+))", [site](const Request &request) {
        QString set = QString::fromUtf8(site.sourcesFor(request.captures[0].toInt(), request.captures[1])
                                            .source("advertisement/dailyset.xml"));
        static const QRegularExpression name("<image_source>([^<]*)</image_source>");
        for (const auto &match : name.globalMatch(QString(set)))
            set.replace(match.captured(1), match.captured(1).toUtf8().toBase64());
        return Reply{set.toUtf8(), "application/xml"};
    });
    server.route("/advertisement/getSetImage/(.+)", [site](const Request &request) {
        const QString name = QString::fromUtf8(QByteArray::fromBase64(request.captures[0].toLatin1()));
        const QString language = name.section('/', 0, 0);
        return site.sourcesFor(0, language).reply("package/advertisement/" + name.section('/', 1));
    });
}

void serveNews(ContentServer &server, const DemoSite &site)
{
    server.route(R"(/newsfeed/getXML/(\d+)/(\w+)/html)", [site](const Request &request) {
        return site.sourcesFor(request.captures[0].toInt(), request.captures[1]).reply("site/newsfeed.xml");
    });
    // The picture's path travels in Base64, with the line feeds of the encoding. Like the daily set, the
    // feed names a picture as the language and the file, since pictures carry texts.
    server.route("/newsfeed/getHeaderImage/(.+)", [site](const Request &request) {
        const QString name =
            QString::fromUtf8(QByteArray::fromBase64(request.captures[0].toLatin1().replace('\n', "")));
        return site.sourcesFor(0, name.section('/', 0, 0)).reply("package/" + name.section('/', 1));
    });
}

void servePushMessaging(ContentServer &server)
{
    for (const char *endpoint : {"/pushmessaging/registerToken", "/pushmessaging/unregisterToken"}) {
        server.route(endpoint, [](const Request &request) {
            return request.method == "POST" && !request.fields["token"].isEmpty() ? Reply{"OK"}
                                                                                  : Reply::error(400);
        });
    }
}

/// The films that the build made, by name.
void serveVideos(ContentServer &server)
{
    server.route(R"(/video/getVideo/([\w-]+\.webm))", [](const Request &request) {
        QFile file(DEMO_VIDEOS + request.captures[0]);
        return file.open(QIODevice::ReadOnly) ? Reply{file.readAll(), "video/webm"} : Reply::error(404);
    });
}

} // namespace

void DemoSite::install(ContentServer &server, const SiteOptions &options)
{
    const DemoSite site(server.origin(), options.now);
    server.route("/", Reply{"Quillmere demo content server"});
    serveDemoPackages(server, site);
    serveShop(server, site);
    serveMenus(server, site);
    serveAppMessage(server, site, options.publishAppMessage);
    serveAdvertisements(server, site);
    serveNews(server, site);
    servePushMessaging(server);
    serveVideos(server);
    serveReservations(server, options.printReservations);
}

} // namespace demo
