#pragma once

#include "platform/Singleton.h"
#include "platform/WorkerThread.h"

#include <QImage>
#include <QUrl>

#include <functional>

struct DecodedPicture {
    /// Null when the picture is missing or broken.
    QImage image;
    QSize naturalSize{0, 0};
};

/// Decodes picture files on a thread of its own.
class PictureDecoder : public QObject, public Singleton<PictureDecoder> {
    Q_OBJECT
public:
    /// How large a picture must be to fit or cover `box`. Never more than it is; all of it for an empty box.
    static QSize decodedSize(QSize naturalSize, QSize box, Qt::AspectRatioMode mode);

    /// `source` is a file or a built-in picture. `done` is not called when `context` is gone.
    void decode(const QUrl &source, QSize box, Qt::AspectRatioMode mode, QObject *context,
                std::function<void(const DecodedPicture &)> done);
    /// A picture held in memory.
    void decode(const QByteArray &bytes, QSize box, Qt::AspectRatioMode mode, QObject *context,
                std::function<void(const DecodedPicture &)> done);

    /// Whether every picture that was asked for has been delivered.
    bool isIdle() const { return _pending == 0; }

private:
    friend Singleton;
    PictureDecoder() = default;

    void run(std::function<DecodedPicture()> reading, QObject *context,
             std::function<void(const DecodedPicture &)> done);

    int _pending = 0;
    WorkerThread _thread;
};
