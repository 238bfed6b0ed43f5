/*
 * Serves demo content from a local server until the process ends. The options are read first, then
 * a server is opened, the demo site is installed on it, and a hostile news feed is routed on
 * request. The address is printed after all of that, so whoever reads it can start sending
 * requests. A std::runtime_error on the way becomes a message on standard error and a failing exit
 * code.
 */
#include "demoserver/DemoSite.h"
#include "demoserver/HostileFeeds.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

/// The demo's database holds addresses of this server, so a steady port keeps the content unchanged.
constexpr int UsualPort = 18427;

// A port given by option is tried alone, so a failure to listen on it ends the program through
// main. Only the usual port has a fallback, the default constructor.
std::unique_ptr<demo::ContentServer> listen(const QCommandLineParser &parser)
{
    if (parser.isSet("port"))
        return std::make_unique<demo::ContentServer>(parser.value("port").toInt());
    try {
        return std::make_unique<demo::ContentServer>(UsualPort);
    } catch (const std::runtime_error &) {
        return std::make_unique<demo::ContentServer>();
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Serves demo content on the loopback interface and prints its address.");
    parser.addHelpOption();
    parser.addOption({"port", "The port to listen on; 0 takes a free one.", "N"});
    parser.addOption({"app-message", "Publish an app message."});
    parser.addOption(
        {"news-feed", "Serve a hostile news feed instead of the demo's: large, nested or lists.", "NAME"});
    parser.process(application);

    try {
        const auto server = listen(parser);
        demo::DemoSite::install(
            *server, {.publishAppMessage = parser.isSet("app-message"), .printReservations = true});
        if (parser.isSet("news-feed")) {
            const QByteArray feed = demo::HostileFeeds::named(parser.value("news-feed"));
            if (feed.isEmpty())
                throw std::runtime_error("No such news feed: " + parser.value("news-feed").toStdString());
            server->route("/newsfeed/getXML/.*", demo::Reply{feed, "application/xml"});
        }
        // std::endl flushes, so a program reading through a pipe gets the address before exec()
        // blocks.
        std::cout << server->origin().toStdString() << std::endl;
        return QGuiApplication::exec();
    } catch (const std::runtime_error &error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
