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

void serveMenus(ContentServer &server, const DemoSite &site)
{
    server.route("/menus/(.+)", [site](const Request &request) {
        return site.sourcesFor(0, {}).reply("site/menus/" + request.captures[0]);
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

void serveNews(ContentServer &server, const DemoSite &site)
{
    server.route(R"(/newsfeed/getXML/(\d+)/(\w+)/html)", [site](const Request &request) {
        return site.sourcesFor(request.captures[0].toInt(), request.captures[1]).reply("site/newsfeed.xml");
    });
    // The picture's path travels in Base64, with the line feeds of the encoding.
    server.route("/newsfeed/getHeaderImage/(.+)", [site](const Request &request) {
        const QByteArray path = QByteArray::fromBase64(request.captures[0].toLatin1().replace('\n', ""));
        return site.sourcesFor(0, {}).reply("package/" + QString::fromLatin1(path));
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
    serveNews(server, site);
    servePushMessaging(server);
    serveVideos(server);
    serveReservations(server, options.printReservations);
}

} // namespace demo
