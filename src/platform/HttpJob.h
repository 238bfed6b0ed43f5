#pragma once

#include "platform/HttpMessages.h"
#include "platform/Storage.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

/// The half of a transfer that lives on the network thread.
class HttpJob : public QObject {
    Q_OBJECT
public:
    /// In the storage directory: where bodies grow until they are complete.
    static constexpr auto ScratchFolder = ".downloads";

    /// A target file lies in `storageFolder`, and no link below it leads the body elsewhere.
    HttpJob(HttpRequest request, QString storageFolder);

    void start(QNetworkAccessManager &network);
    void fail(const QString &error);

signals:
    void progress(qint64 loaded, qint64 total);
    void finished(const HttpReply &reply);

private:
    void takeArrivedBytes();
    void complete();
    QString transferError() const;

    HttpRequest _request;
    QString _storageFolder;
    QString _scratchFolder;
    HttpReply _result;
    QNetworkReply *_reply = nullptr;
    std::unique_ptr<Storage::Draft> _draft;
};
