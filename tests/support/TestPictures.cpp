#include "support/TestPictures.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return buffer.data();
}

} // namespace

QByteArray jpegPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor("#7AB51D"));
    return encoded(image, "JPG");
}

QByteArray markedPicture(QSize size, const char *format, const QList<QPoint> &spots)
{
    static QHash<QString, QByteArray> made;
    QString key = QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(format);
    for (const QPoint &spot : spots)
        key += QString(" %1,%2").arg(spot.x()).arg(spot.y());
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;

    // A byte a pixel, where true colour would need four.
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable({QColor("#7AB51D").rgb(), QColor("#005D2F").rgb()});
    image.fill(0);
    const int half = std::max(8, size.width() / 200);
    for (const QPoint &spot : spots) {
        const QRect mark = QRect(spot - QPoint(half, half), QSize(2 * half, 2 * half)) & image.rect();
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            std::fill_n(image.scanLine(y) + mark.left(), mark.width(), 1);
    }
    return made[key] = encoded(image, format);
}

QByteArray jpegClaiming(QSize size)
{
    QByteArray bytes = jpegPicture({8, 8});
    // The height and width follow the precision byte of the frame header.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    bytes[frame + 5] = char(size.height() >> 8);
    bytes[frame + 6] = char(size.height() & 0xFF);
    bytes[frame + 7] = char(size.width() >> 8);
    bytes[frame + 8] = char(size.width() & 0xFF);
    return bytes;
}

QByteArray svgShowing(const QString &absolutePath)
{
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(width="400" height="400"><image x="0" y="0" width="400" height="400" )"
                   R"(xlink:href="%1"/></svg>)")
        .arg(absolutePath)
        .toUtf8();
}
