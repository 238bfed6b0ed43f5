/*
 * Makes picture files in memory: plain and marked ones through QImage, interlaced PNGs through the
 * demo server's row writer. markedPicture() and interlacedPicture() share marks() and keyOf(), so
 * the same size and spots give the same squares in both. Each keeps its finished pictures in a
 * static table without a lock, so calls must not overlap between threads.
 */
#include "support/TestPictures.h"

#include "demoserver/PngWriter.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>

namespace {

const QRgb Green = qRgb(0x7A, 0xB5, 0x1D);
const QRgb Dark = qRgb(0x00, 0x5D, 0x2F);

/// The dark squares of a marked picture.
QList<QRect> marks(QSize size, const QList<QPoint> &spots)
{
    // Half a square's side, never under 8 pixels: a width of 400 gives 8, and one of 10000 gives
    // 50.
    const int half = std::max(8, size.width() / 200);
    QList<QRect> squares;
    // Cut to the picture, because the callers write the squares straight into rows of pixels: a
    // spot at 0,0 with a half of 8 leaves 8 by 8 pixels.
    for (const QPoint &spot : spots)
        squares << (QRect(spot - QPoint(half, half), QSize(2 * half, 2 * half)) & QRect(QPoint(), size));
    return squares;
}

/// Names a picture made once per run.
QString keyOf(QSize size, const QList<QPoint> &spots)
{
    // Blanks and commas part the numbers, so that the spots 1,23 and 12,3 get different keys.
    QString key = QString("%1x%2 ").arg(size.width()).arg(size.height());
    for (const QPoint &spot : spots)
        key += QString("%1,%2 ").arg(spot.x()).arg(spot.y());
    return key;
}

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
    image.fill(Green);
    return encoded(image, "JPG");
}

QByteArray markedPicture(QSize size, const char *format, const QList<QPoint> &spots)
{
    static QHash<QString, QByteArray> made;
    // The format belongs to the key, or a PNG could come back where a JPEG was asked for.
    const QString key = keyOf(size, spots) + format;
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;

    // A byte a pixel, where true colour would need four.
    QImage image(size, QImage::Format_Indexed8);
    // Index 0 is the green ground and 1 the dark mark; the fills below write these indexes.
    image.setColorTable({Green, Dark});
    image.fill(0);
    for (const QRect &mark : marks(size, spots)) {
        // bottom() is the last row inside the square, hence `<=`: top 0 and height 8 give rows 0
        // to 7.
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            std::fill_n(image.scanLine(y) + mark.left(), mark.width(), 1);
    }
    return made[key] = encoded(image, format);
}

QByteArray interlacedPicture(QSize size, const QList<QPoint> &spots)
{
    static QHash<QString, QByteArray> made;
    const QString key = keyOf(size, spots);
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;

    const QList<QRect> squares = marks(size, spots);
    // One row serves the whole picture. Each call paints it afresh, ground first and marks over
    // it, and the pointer it returns shows that row only until the next call.
    std::vector<quint32> row(std::size_t(size.width()));
    return made[key] = demo::pngFromRows(size, true, [&](int y) {
               std::fill(row.begin(), row.end(), demo::rgbaPixel(Green));
               for (const QRect &mark : squares) {
                   if (y >= mark.top() && y <= mark.bottom())
                       std::fill_n(row.begin() + mark.left(), mark.width(), demo::rgbaPixel(Dark));
               }
               return reinterpret_cast<const uchar *>(row.data());
           });
}

QByteArray interlacedPng(const QImage &image)
{
    // This format lays out red, green, blue and alpha as bytes in that order on any machine.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return demo::pngFromRows(rgba.size(), true, [&rgba](int y) { return rgba.constScanLine(y); });
}

QByteArray jpegClaiming(QSize size)
{
    QByteArray bytes = jpegPicture({8, 8});
    // The height and width follow the precision byte of the frame header.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    // Marker and length take two bytes each and the precision one, so the height starts at offset
    // 5. The high byte goes first: 10000 is 0x2710, written as 0x27 and 0x10. Neither side can be
    // above 65535.
    bytes[frame + 5] = char(size.height() >> 8);
    bytes[frame + 6] = char(size.height() & 0xFF);
    bytes[frame + 7] = char(size.width() >> 8);
    bytes[frame + 8] = char(size.width() & 0xFF);
    return bytes;
}

QByteArray svgShowing(const QString &absolutePath)
{
    // The path enters the attribute unescaped, so it must hold no double quote, `&` or `<`.
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(width="400" height="400"><image x="0" y="0" width="400" height="400" )"
                   R"(xlink:href="%1"/></svg>)")
        .arg(absolutePath)
        .toUtf8();
}
