#include "platform/PictureDecoder.h"

#include <QImageReader>
#include <QQmlFile>

namespace {

DecodedPicture read(const QString &file, QSize box, Qt::AspectRatioMode mode)
{
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QSize naturalSize = reader.size();
    if (naturalSize.isEmpty())
        return {};

    reader.setScaledSize(PictureDecoder::decodedSize(naturalSize, box, mode));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // The formats that are drawn without another conversion on the UI thread.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return {image, naturalSize};
}

} // namespace

QSize PictureDecoder::decodedSize(QSize naturalSize, QSize box, Qt::AspectRatioMode mode)
{
    if (box.isEmpty())
        return naturalSize;
    return naturalSize.scaled(box, mode).boundedTo(naturalSize).expandedTo({1, 1});
}

void PictureDecoder::decode(const QUrl &source, QSize box, Qt::AspectRatioMode mode, QObject *context,
                            std::function<void(const DecodedPicture &)> done)
{
    ++_pending;
    _thread.run(
        this, [file = QQmlFile::urlToLocalFileOrQrc(source), box, mode] { return read(file, box, mode); },
        [this, context = QPointer(context), done = std::move(done)](const DecodedPicture &picture) {
            --_pending;
            if (context)
                done(picture);
        });
}
