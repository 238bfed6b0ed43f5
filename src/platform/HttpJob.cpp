#include "platform/HttpJob.h"

#include "platform/Storage.h"
#include "platform/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr qint64 ReadBufferSize = qint64{512} * 1024;
constexpr int FirstErrorStatus = 400;

// QUrlQuery would leave "+" as it is and decode "%41".
QByteArray formBody(const FormFields &fields)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

/// A form's body, which can be read once. Qt sends a request again when its connection closes before the
/// answer, and a form that did reach the server would be booked twice.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject *parent) : QIODevice(parent), _bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return _bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, _bytes.size() - pos());
        std::copy_n(_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray _bytes;
};

bool isAboutStatus(QNetworkReply::NetworkError error)
{
    return error >= QNetworkReply::ContentAccessDenied && error != QNetworkReply::ProtocolFailure;
}

} // namespace

HttpJob::HttpJob(HttpRequest request, QString storageFolder)
    : _request(std::move(request)), _storageFolder(std::move(storageFolder)),
      _scratchFolder(_storageFolder + ScratchFolder)
{
}

void HttpJob::start(QNetworkAccessManager &network)
{
    if (!isWebAddress(_request.url)) {
        fail("Not a web address.");
        return;
    }

    QNetworkRequest request{QUrl(_request.url)};
    request.setRawHeader("Cache-Control", "no-cache");
    for (const auto &[name, value] : std::as_const(_request.headers))
        request.setRawHeader(name, value);
    // A redirect keeps the request's headers and may send its body again: what the app says to its own
    // server goes to no other.
    if (!_request.headers.isEmpty() || _request.form)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
    if (_request.form) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // A connection of its own, which no earlier request left to close under it; and one stream, as a
        // second protocol would send the body again by its own rules.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // It deletes its replies before itself.
        auto *ownNetwork = new QNetworkAccessManager(this);
        _reply = ownNetwork->post(request, new OneShotBody(formBody(*_request.form), ownNetwork));
    } else {
        _reply = network.get(request);
        _reply->setParent(this);
    }
    _reply->setReadBufferSize(ReadBufferSize);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpJob::takeArrivedBytes);
    connect(_reply, &QNetworkReply::finished, this, &HttpJob::complete);
}

void HttpJob::fail(const QString &error)
{
    if (_reply)
        _reply->disconnect(this);
    _draft.reset();
    _result.error = error;
    _result.body.clear();
    emit finished(_result);
}

void HttpJob::takeArrivedBytes()
{
    const QByteArray bytes = _reply->readAll();
    if (bytes.isEmpty())
        return;
    _result.size += bytes.size();

    if (_request.targetFile.isEmpty()) {
        if (_result.size > _request.maxBodyInMemory) {
            _result.tooLarge = true;
            return fail(QString("The reply is larger than %1 bytes.").arg(_request.maxBodyInMemory));
        }
        _result.body += bytes;
    } else {
        if (!_draft)
            _draft = std::make_unique<Storage::Draft>(_scratchFolder);
        if (const Storage::Outcome appended = _draft->append(bytes); !appended)
            return fail(appended.error);
    }
    emit progress(_result.size, _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void HttpJob::complete()
{
    takeArrivedBytes();
    if (!_result.ok())
        return;

    _result.status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    _result.contentType = _reply->header(QNetworkRequest::ContentTypeHeader).toString();
    QString error = transferError();
    // The caller decides when a body must be on the disk: a package syncs while the next file arrives.
    if (error.isEmpty() && _draft)
        error = _draft->commit(_request.targetFile, _storageFolder, Storage::Draft::Sync::Later).error;

    if (error.isEmpty())
        emit finished(_result);
    else
        fail(error);
}

QString HttpJob::transferError() const
{
    const bool errorStatus = _result.status >= FirstErrorStatus;
    if (errorStatus && !_request.acceptErrorStatus)
        return QString("The server answered with status %1.").arg(_result.status);
    if (_reply->error() == QNetworkReply::NoError || (errorStatus && isAboutStatus(_reply->error())))
        return {};
    return _reply->errorString();
}
