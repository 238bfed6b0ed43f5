#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace demo {

struct Request {
    QString method;
    /// Decoded, and as it was sent with its query.
    QString path;
    QString target;
    /// What the groups of the route's pattern matched.
    QStringList captures;
    /// The fields of the query and of a form body, decoded.
    QMap<QString, QString> fields;
    /// By lower-case name.
    QMap<QString, QString> headers;
};

struct Reply {
    /// Both send half of the body; a stall then stays silent until the client gives up. A hang-up closes
    /// the connection without a word of answer.
    enum class Fault { None, CutShort, Stall, HangUp };

    static Reply error(int status)
    {
        return {.body = "Error " + QByteArray::number(status), .status = status};
    }
    static Reply redirect(const QString &to, int status = 302)
    {
        return {.status = status, .location = to.toUtf8()};
    }

    QByteArray body;
    QByteArray type = "text/plain; charset=utf-8";
    int status = 200;
    /// Where a redirect leads.
    QByteArray location;
    Fault fault = Fault::None;
};

/// An HTTP server on the loopback interface. Handlers run on its threads, several at a time.
class ContentServer {
public:
    using Handler = std::function<Reply(const Request &)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` when it cannot listen.
    explicit ContentServer(int port = 0);
    ~ContentServer();

    QString origin() const { return "http://127.0.0.1:" + QString::number(_port); }

    /// `pattern` must match the whole path. The route added last wins, so a test can override any.
    void route(const QString &pattern, Handler handler);
    void route(const QString &pattern, const Reply &reply);
    /// Takes back the route added last.
    void dropLastRoute();

    /// The requests so far whose path holds `text`, oldest first.
    QList<Request> requests(const QString &text = {}) const;
    void forgetRequests();

private:
    struct Route {
        QRegularExpression pattern;
        Handler handler;
    };

    Reply answer(Request request);
    void send(const Reply &reply, httplib::Response &response) const;

    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::atomic_bool _stopping = false;
    mutable std::mutex _mutex;
    QList<Route> _routes;
    QList<Request> _requests;
    std::jthread _thread;
};

} // namespace demo
