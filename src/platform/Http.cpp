/*
 * Splits a request in two: an HttpTransfer on the caller's thread and an HttpJob on the network
 * thread, with signals queued between them. Http::send makes both and posts the start. The first
 * end to arrive, be it a reply, silence or a lost network, goes through HttpTransfer::finish,
 * which empties _handler; an empty _handler marks the transfer as done.
 */
#include "platform/Http.h"

#include "platform/Device.h"
#include "platform/HttpJob.h"
#include "platform/Runtime.h"
#include "platform/Storage.h"

#include <QNetworkAccessManager>

Http::Http()
{
    // What a run that was killed in mid-download left behind.
    _thread.post([scratch = Storage::path(HttpJob::ScratchFolder)] { Storage::removeTree(scratch); });
}

HttpTransfer *Http::send(HttpRequest request, QObject *context, HttpTransfer::Handler handler)
{
    Http &http = Runtime::current().http();
    // Read before the request is moved into the job below.
    const bool endsOnSilence = !request.waitsForAnswer;
    const bool ownConnections = request.ownConnections;
    auto *job = new HttpJob(std::move(request), Storage::path());
    job->moveToThread(http._thread.resident().thread());
    auto *transfer = new HttpTransfer(job, std::move(handler), context, endsOnSilence);

    if (!Device::current().hasNetwork()) {
        // The failure also travels through the thread, so the handler runs only after send has
        // returned.
        http._thread.post([job] { job->fail("There is no network."); });
        return transfer;
    }
    http._thread.post([&http, job, ownConnections] {
        // Each keeps its own connections to a server.
        QNetworkAccessManager *&network = ownConnections ? http._ownConnections : http._network;
        if (!network)
            network = new QNetworkAccessManager(&http._thread.resident());
        job->start(*network);
    });
    return transfer;
}

HttpTransfer::HttpTransfer(HttpJob *job, Handler handler, QObject *context, bool endsOnSilence)
    : QObject(context), _job(job), _handler(std::move(handler)), _endsOnSilence(endsOnSilence)
{
    connect(job, &HttpJob::finished, this, &HttpTransfer::finish);
    connect(job, &HttpJob::progress, this, [this](qint64 loaded, qint64 total) {
        if (!_handler)
            return;
        watchForSilence();
        emit progress(loaded, total);
    });
    // By the time the queued call runs the network may be back, so failWithoutNetwork asks again.
    connect(&Device::current(), &Device::networkChanged, this, &HttpTransfer::failWithoutNetwork,
            Qt::QueuedConnection);
    watchForSilence();
}

HttpTransfer::~HttpTransfer()
{
    // The job lives on the network thread and must be deleted there; its reply goes with it.
    _job->deleteLater();
}

void HttpTransfer::watchForSilence()
{
    if (!_endsOnSilence)
        return;
    _silence.startOnce(Http::SilenceLimit, [this] { finish({.error = "The server stays silent."}); });
}

void HttpTransfer::failWithoutNetwork()
{
    if (!Device::current().hasNetwork())
        finish({.error = "The network went away."});
}

void HttpTransfer::finish(const HttpReply &reply)
{
    if (!_handler)
        return;
    _silence.stop();
    // Requested before the handler runs, as no member may be touched after it.
    deleteLater();
    // The handler may delete this transfer along with its context.
    std::exchange(_handler, nullptr)(reply);
}
