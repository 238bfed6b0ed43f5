/*
 * Serves HTTP on the loopback interface from a list of routes that can change while it runs. A
 * library thread turns each request into a plain Request, `answer` records it and finds the newest
 * matching route, and `send` passes the Reply back, whole or with a fault such as a cut or a
 * stall. The routes and the recorded requests are shared by all threads under one mutex, which is
 * released before a handler runs. The constructor returns once the server is running, and the
 * destructor first releases stalled replies, then stops it.
 */
#include "demoserver/ContentServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>

using namespace std::chrono_literals;

namespace demo {
namespace {

constexpr auto Loopback = "127.0.0.1";
/// Every open connection holds a thread, and the app and its web view each open several.
constexpr int Threads = 24;

Request convert(const httplib::Request &source)
{
    Request request{QString::fromStdString(source.method), QString::fromStdString(source.path),
                    QString::fromStdString(source.target)};
    // A name that comes more than once keeps a single value, as insert replaces the earlier one.
    for (const auto &[name, value] : source.params)
        request.fields.insert(QString::fromStdString(name), QString::fromStdString(value));
    for (const auto &[name, value] : source.headers)
        request.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    return request;
}

int portOf(const sockaddr_in &address)
{
    return ntohs(address.sin_port);
}

/// The library keeps its sockets to itself: this finds the one of the request by its two ends.
void hangUp(const httplib::Request &request)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Tries descriptors up to the process's limit, 0 to 1023 for a limit of 1024. Closed ones and
    // those that are no sockets fail getsockname and are passed over. Both ports must fit: a
    // client's end in the same process has them the other way round.
    for (int socket = 0; socket < int(std::min<rlim_t>(limit.rlim_cur, 65536)); ++socket) {
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (getsockname(socket, reinterpret_cast<sockaddr *>(&local), &localSize) == 0
            && getpeername(socket, reinterpret_cast<sockaddr *>(&peer), &peerSize) == 0
            && local.sin_family == AF_INET && portOf(local) == request.local_port
            && portOf(peer) == request.remote_port) {
            // Ends the connection but leaves the descriptor open, as the library still owns it and
            // closes it itself.
            shutdown(socket, SHUT_RDWR);
            return;
        }
    }
}

} // namespace

ContentServer::ContentServer(int port) : _server(std::make_unique<httplib::Server>())
{
    _server->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    // Without it every small reply waits 44 ms for the client's acknowledgement.
    _server->set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    _server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // A connection may carry any number of requests, but one left idle for 2 seconds gives its
    // thread back.
    _server->set_keep_alive_max_count(std::numeric_limits<int>::max());
    _server->set_keep_alive_timeout(2);

    const auto handle = [this](const httplib::Request &request, httplib::Response &response) {
        const Reply reply = answer(convert(request));
        if (reply.fault == Reply::Fault::HangUp)
            hangUp(request);
        else
            send(reply, response);
    };
    // Unlike a plain dot, this class also matches line breaks, so every path reaches the routes.
    _server->Get(R"([\s\S]*)", handle).Post(R"([\s\S]*)", handle);

    _port = port == 0                               ? _server->bind_to_any_port(Loopback)
            : _server->bind_to_port(Loopback, port) ? port
                                                    : -1;
    if (_port < 0)
        throw std::runtime_error("Can't listen on port " + std::to_string(port));
    // The port is bound before the thread starts, so a failure is thrown to the caller and
    // `origin` is right from the start.
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    // Stopping has no effect before the server runs.
    while (!_server->is_running())
        std::this_thread::yield();
}

ContentServer::~ContentServer()
{
    // Must come before the stop: a stalled reply leaves its loop on this flag, and its thread
    // could not end otherwise while the client waits. `_thread` is the last member, so it is
    // destroyed and joined before `_server` goes.
    _stopping = true;
    _server->stop();
}

void ContentServer::route(const QString &pattern, Handler handler)
{
    const std::scoped_lock lock(_mutex);
    // The newest route stands first, where `answer` finds it first and `dropLastRoute` removes it.
    _routes.prepend({QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption),
                     std::move(handler)});
}

void ContentServer::route(const QString &pattern, const Reply &reply)
{
    route(pattern, [reply](const Request &) { return reply; });
}

void ContentServer::dropLastRoute()
{
    const std::scoped_lock lock(_mutex);
    _routes.removeFirst();
}

QList<Request> ContentServer::requests(const QString &text) const
{
    const std::scoped_lock lock(_mutex);
    QList<Request> found = _requests;
    // Filters a copy, so the record stays whole. An empty text is in every path and keeps all.
    found.removeIf([&text](const Request &request) { return !request.path.contains(text); });
    return found;
}

void ContentServer::forgetRequests()
{
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

Reply ContentServer::answer(Request request)
{
    std::unique_lock lock(_mutex);
    // Recorded before the routes are tried, so requests that end in a 404 count too.
    _requests << request;
    // The copy lets the handlers run without the lock: a slow one holds up no other request, and
    // one may itself add routes or read the requests.
    const QList<Route> routes = _routes;
    lock.unlock();

    for (const Route &route : routes) {
        if (const auto match = route.pattern.match(request.path); match.hasMatch()) {
            // The first captured text is the whole match and is left out: "/file/(.*)" on
            // "/file/a" gives just "a".
            request.captures = match.capturedTexts().mid(1);
            return route.handler(request);
        }
    }
    return Reply::error(404);
}

void ContentServer::send(const Reply &reply, httplib::Response &response) const
{
    // Left unset, the status becomes 200, or 206 for a range of a video.
    if (reply.status != 200)
        response.status = reply.status;
    if (!reply.location.isEmpty())
        response.set_header("Location", reply.location.toStdString());
    if (reply.body.isEmpty())
        return;

    // The library calls this after the handler has returned, so the lambda holds its own copy of
    // the reply.
    response.set_content_provider(
        reply.body.size(), reply.type.toStdString(),
        [this, reply](size_t offset, size_t length, httplib::DataSink &sink) {
            const bool whole = reply.fault == Reply::Fault::None;
            // With a fault, 500 bytes of a body of 1,000 go out although the full size was
            // announced.
            sink.write(reply.body.constData() + offset, whole ? length : length / 2);
            while (reply.fault == Reply::Fault::Stall && !_stopping && sink.is_writable())
                std::this_thread::sleep_for(10ms);
            // False makes the library break off the connection, so the client notices the missing
            // half.
            return whole;
        });
}

} // namespace demo
