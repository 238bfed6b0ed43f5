#include "platform/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QQmlFile>

namespace {

DecodedPicture read(QImageReader &reader, QSize box, Qt::AspectRatioMode mode)
{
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

DecodedPicture read(const QString &file, QSize box, Qt::AspectRatioMode mode)
{
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    return read(reader, box, mode);
}

DecodedPicture read(QByteArray bytes, QSize box, Qt::AspectRatioMode mode)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return read(reader, box, mode);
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
    run([file = QQmlFile::urlToLocalFileOrQrc(source), box, mode] { return read(file, box, mode); }, context,
        std::move(done));
}

void PictureDecoder::decode(const QByteArray &bytes, QSize box, Qt::AspectRatioMode mode, QObject *context,
                            std::function<void(const DecodedPicture &)> done)
{
    run([bytes, box, mode] { return read(bytes, box, mode); }, context, std::move(done));
}

void PictureDecoder::run(std::function<DecodedPicture()> reading, QObject *context,
                         std::function<void(const DecodedPicture &)> done)
{
    ++_pending;
    _thread.run(this, std::move(reading),
                [this, context = QPointer(context), done = std::move(done)](const DecodedPicture &picture) {
                    --_pending;
                    if (context)
                        done(picture);
                });
}
