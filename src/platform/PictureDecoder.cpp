/*
 * Each `decode` wraps its source in a job that `run` hands to the decoder's thread, and a counter
 * tracks the jobs not yet delivered. The job reads the header first and refuses a format other
 * than JPEG or PNG, or more pixels than the file's length allows, before any picture is made. Only
 * then does it settle the target size and read the pixels, through `readPngRows` for a PNG that
 * shrinks and through Qt otherwise. Every failure ends as a null picture.
 */
#include "platform/PictureDecoder.h"

#include "platform/InputLimits.h"
#include "platform/Logger.h"
#include "platform/PngRows.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QQmlFile>

#include <cmath>

namespace {

const Logger logger("PictureDecoder");

/// Passes a file to the reader and notes whether it asked for bytes past the end: a JPEG decoder then fills
/// the rest of the picture with grey and calls it read.
class EndWatch : public QIODevice {
public:
    // Unbuffered, so that `readData` sees the decoder's own requests and not a read-ahead by
    // QIODevice.
    explicit EndWatch(QIODevice &source) : _source(source) { open(ReadOnly | Unbuffered); }

    bool ranOut() const { return _ranOut; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return _source.size(); }
    // The base class keeps a position of its own, so both must move together.
    bool seek(qint64 position) override { return QIODevice::seek(position) && _source.seek(position); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Tested before the read: a call that starts at byte 60 of 100 and gets the last 40 is
        // fine, the next one sets the flag. A later seek does not clear it.
        _ranOut = _ranOut || _source.atEnd();
        return _source.read(data, maxSize);
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &_source;
    bool _ranOut = false;
};

/// The JPEG decoder shrinks by halves in one pass, to an eighth, and scales the rest of the way from there.
/// With room to spare, `wanted` becomes the nearest of those sizes, so that no larger picture is made on the
/// way and none is scaled again.
QSize jpegSize(QSize naturalSize, QSize wanted, bool roomToSpare)
{
    if (!roomToSpare)
        return wanted;
    // `decodedSize` gives sides of at least 1, so neither division is by zero.
    const int ratio = std::min(naturalSize.width() / wanted.width(), naturalSize.height() / wanted.height());
    if (ratio >= 8)
        return wanted;
    const int halvings = static_cast<int>(std::log2(std::max(ratio, 1)));
    const auto shrunk = [naturalSize](int halvings) {
        return QSize(naturalSize.width() >> halvings, naturalSize.height() >> halvings).expandedTo({1, 1});
    };
    const QSize larger = shrunk(halvings);
    // A size and its half are equally far, as ratios, from the width that is the larger one
    // divided by the root of 2. For 4000 x 3000 the ratio to 900 x 675 is 4, and 1000 x 750 is
    // taken; for 600 x 450 it is 6, 1000 exceeds 848, and 500 x 375 is taken.
    const bool largerIsNearer = larger.width() <= wanted.width() * std::sqrt(2.0)
                                && larger.width() <= InputLimits::MaxPictureSide
                                && larger.height() <= InputLimits::MaxPictureSide;
    return largerIsNearer ? larger : shrunk(halvings + 1);
}

/// Null when the file ends before its picture does.
QImage readWithQt(QIODevice &file, QSize size)
{
    EndWatch watch(file);
    QImageReader reader(&watch);
    reader.setDecideFormatFromContent(true);
    reader.setScaledSize(size);
    QImage image = reader.read();
    return watch.ranOut() ? QImage() : image;
}

DecodedPicture read(QIODevice &file, const QString &name, const PictureSize &size)
{
    QByteArray format;
    QSize naturalSize;
    {
        QImageReader header(&file);
        header.setDecideFormatFromContent(true);
        format = header.format();
        naturalSize = header.size();
    }
    if (format != "jpeg" && format != "png") {
        logger.warn("{0} is not a JPEG or PNG picture", name);
        return {};
    }
    // Reading the header may have moved the file, and both readers start at its first byte.
    if (naturalSize.isEmpty() || !file.seek(0))
        return {};
    // Multiplied in 64 bits: 70000 x 70000 would overflow an int.
    if (qint64(naturalSize.width()) * naturalSize.height()
        > file.size() * InputLimits::MaxPicturePixelsPerByte) {
        logger.warn("{0} declares {1} x {2} pixels in {3} bytes", name, naturalSize.width(),
                    naturalSize.height(), file.size());
        return {};
    }

    const QSize wanted = PictureDecoder::decodedSize(naturalSize, size);
    QImage image =
        format == "png" && wanted != naturalSize
            ? readPngRows(file, wanted)
            : readWithQt(file, format == "jpeg" ? jpegSize(naturalSize, wanted, size.roomToSpare) : wanted);
    if (image.isNull()) {
        logger.warn("{0} cannot be read to its end", name);
        return {};
    }
    // The formats that are drawn without another conversion on the UI thread.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return {image, naturalSize};
}

} // namespace

QSize PictureDecoder::decodedSize(QSize naturalSize, const PictureSize &size)
{
    // For 4000 x 3000 and a box of 400 x 400, fitting gives 400 x 300 and covering 533 x 400.
    const QSize wanted =
        size.box.isEmpty() ? naturalSize : naturalSize.scaled(size.box, size.mode).boundedTo(naturalSize);
    // A thin picture can round down to nothing: 10000 x 1 fitted into 100 x 100 has height 0,
    // which becomes 1.
    return wanted
        .boundedTo(
            naturalSize.scaled(InputLimits::MaxPictureSide, InputLimits::MaxPictureSide, Qt::KeepAspectRatio))
        .expandedTo({1, 1});
}

void PictureDecoder::decode(const QUrl &source, PictureSize size, QObject *context,
                            std::function<void(const DecodedPicture &)> done)
{
    run(
        [name = QQmlFile::urlToLocalFileOrQrc(source), size] {
            QFile file(name);
            // A file that does not open still yields a result, so `done` hears of it.
            return name.isEmpty() || !file.open(QIODevice::ReadOnly) ? DecodedPicture{}
                                                                     : read(file, name, size);
        },
        context, std::move(done));
}

void PictureDecoder::decode(const QByteArray &bytes, PictureSize size, QObject *context,
                            std::function<void(const DecodedPicture &)> done)
{
    run(
        [bytes, size] {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            return read(buffer, "a fetched picture", size);
        },
        context, std::move(done));
}

void PictureDecoder::run(std::function<DecodedPicture()> reading, QObject *context,
                         std::function<void(const DecodedPicture &)> done)
{
    // Counted down before `done` runs, so that `isIdle()` already holds inside the last callback,
    // and also when `context` is gone.
    ++_pending;
    _thread.run(this, std::move(reading),
                [this, context = QPointer(context), done = std::move(done)](const DecodedPicture &picture) {
                    --_pending;
                    if (context)
                        done(picture);
                });
}
