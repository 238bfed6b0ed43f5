#pragma once

#include "platform/Singleton.h"
#include "platform/WorkerThread.h"

#include <QImage>
#include <QUrl>

#include <functional>

/// The size a picture is wanted at.
struct PictureSize {
    /// Fitted or covered; empty for the whole picture.
    QSize box;
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    /// A picture that its container zooms, whose box holds room to spare, may come a little smaller than
    /// the box when that spares a pass over it; any other comes at least as large.
    bool roomToSpare = false;
};

struct DecodedPicture {
    /// Null when the picture is missing, broken or of a format that content does not use.
    QImage image;
    /// The size the file declares.
    QSize naturalSize{0, 0};
};

/// Decodes JPEG and PNG files on a thread of its own, never larger than they are shown. Any other format is
/// refused: an SVG would draw files of the device that it names.
class PictureDecoder : public QObject, public Singleton<PictureDecoder> {
    Q_OBJECT
public:
    /// How large a picture must be to fit or cover `box`: never more than it is nor than
    /// `InputLimits::MaxPictureSide`; all of it, within that, for an empty box.
    static QSize decodedSize(QSize naturalSize, const PictureSize &size);

    /// `source` is a file or a built-in picture. `done` is not called when `context` is gone.
    void decode(const QUrl &source, PictureSize size, QObject *context,
                std::function<void(const DecodedPicture &)> done);
    /// A picture held in memory.
    void decode(const QByteArray &bytes, PictureSize size, QObject *context,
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
