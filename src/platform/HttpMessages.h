#pragma once

#include "platform/InputLimits.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

using FormFields = QList<std::pair<QString, QString>>;

struct HttpRequest {
    /// Only http and https addresses are fetched.
    QString url;
    /// A request with headers or a form follows a redirect only within its own origin; one to anywhere else
    /// fails it.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// Makes the request a form-encoded POST.
    std::optional<FormFields> form;
    /// Goes over connections that no request without it holds. The app opens only a few to a server at a
    /// time, and what the guest waits for must not queue behind pictures or feeds that the server leaves
    /// hanging.
    bool ownConnections = false;
    /// Waits for the answer however long the server is silent, for a request that the server may have acted
    /// on by then, such as a booking. Any other request fails after `Http::SilenceLimit` of silence.
    bool waitsForAnswer = false;
    /// Streams the body to this file instead of to memory. Only a complete, non-empty body replaces it.
    QString targetFile;
    /// A status of 400 or above is an answer like any other, not a failure.
    bool acceptErrorStatus = false;
    /// A body held in memory that grows beyond this fails the request. Package files stream to disk and
    /// have none.
    qint64 maxBodyInMemory = InputLimits::MaxReplyBytesInMemory;
};

struct HttpReply {
    /// Why the request failed; empty when it did not.
    QString error;
    int status = 0;
    QByteArray body;
    /// The server's media type, such as "text/plain; charset=iso-8859-1"; empty when it names none.
    QString contentType;
    /// The length of the body, also when it went to a file.
    qint64 size = 0;
    /// Whether it failed because the body grew beyond `HttpRequest::maxBodyInMemory`.
    bool tooLarge = false;

    bool ok() const { return error.isEmpty(); }
};
