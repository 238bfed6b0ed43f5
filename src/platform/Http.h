#pragma once

#include "platform/HttpMessages.h"
#include "platform/Timer.h"
#include "platform/WorkerThread.h"

#include <functional>

class HttpJob;
class QNetworkAccessManager;

/// A request under way. It deletes itself after its answer; deleting it before cancels the request.
class HttpTransfer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const HttpReply &)>;

    ~HttpTransfer() override;

signals:
    /// `total` is 0 while it is unknown.
    void progress(qint64 loaded, qint64 total);

private:
    friend class Http;

    HttpTransfer(HttpJob *job, Handler handler, QObject *context, bool endsOnSilence);
    void watchForSilence();
    void failWithoutNetwork();
    void finish(const HttpReply &reply);

    HttpJob *_job;
    Handler _handler;
    bool _endsOnSilence;
    Timer _silence;
};

/// The HTTP client. Network and disk work run on a thread of its own; nothing is cached.
class Http {
public:
    /// A request that stays silent this long has failed, unless it waits for its answer.
    static constexpr std::chrono::seconds SilenceLimit{30};

    Http();

    /// `handler` is called once, never inside this call, and not at all when `context` is gone.
    static HttpTransfer *send(HttpRequest request, QObject *context, HttpTransfer::Handler handler);

private:
    /// Made and used on the thread: one for most requests, one for those with connections of their own.
    QNetworkAccessManager *_network = nullptr;
    QNetworkAccessManager *_ownConnections = nullptr;
    WorkerThread _thread;
};
