#include "support/TestPictures.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <functional>
#include <png.h>

namespace {

const QRgb Green = qRgb(0x7A, 0xB5, 0x1D);
const QRgb Dark = qRgb(0x00, 0x5D, 0x2F);

/// The dark squares of a marked picture.
QList<QRect> marks(QSize size, const QList<QPoint> &spots)
{
    const int half = std::max(8, size.width() / 200);
    QList<QRect> squares;
    for (const QPoint &spot : spots)
        squares << (QRect(spot - QPoint(half, half), QSize(2 * half, 2 * half)) & QRect(QPoint(), size));
    return squares;
}

/// Names a picture made once per run.
QString keyOf(QSize size, const QList<QPoint> &spots)
{
    QString key = QString("%1x%2 ").arg(size.width()).arg(size.height());
    for (const QPoint &spot : spots)
        key += QString("%1,%2 ").arg(spot.x()).arg(spot.y());
    return key;
}

void append(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

/// Writes each pass's rows itself, taking its pixels from the whole rows that `row` gives in RGBA, so that
/// no more than a row of the picture is held.
QByteArray writeInterlaced(QSize size, const std::function<const uchar *(int y)> &row)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Quick to make; the files of flat pictures stay small all the same.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    std::vector<uchar> passRow(std::size_t(size.width()) * 4);
    for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass) {
        const auto columns = int(PNG_PASS_COLS(png_uint_32(size.width()), pass));
        const auto rows = int(PNG_PASS_ROWS(png_uint_32(size.height()), pass));
        if (columns == 0)
            continue;
        for (int passY = 0; passY < rows; ++passY) {
            const uchar *whole = row(int(PNG_ROW_FROM_PASS_ROW(passY, pass)));
            for (int passX = 0; passX < columns; ++passX)
                std::copy_n(whole + PNG_COL_FROM_PASS_COL(passX, pass) * 4, 4,
                            &passRow[std::size_t(passX) * 4]);
            png_write_row(png, passRow.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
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
    const QString key = keyOf(size, spots) + format;
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;

    // A byte a pixel, where true colour would need four.
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable({Green, Dark});
    image.fill(0);
    for (const QRect &mark : marks(size, spots)) {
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
    std::vector<quint32> row(std::size_t(size.width()));
    const auto rgba = [](QRgb colour) { return qToBigEndian(quint32(colour << 8 | qAlpha(colour))); };
    return made[key] = writeInterlaced(size, [&](int y) {
               std::fill(row.begin(), row.end(), rgba(Green));
               for (const QRect &mark : squares) {
                   if (y >= mark.top() && y <= mark.bottom())
                       std::fill_n(row.begin() + mark.left(), mark.width(), rgba(Dark));
               }
               return reinterpret_cast<const uchar *>(row.data());
           });
}

QByteArray interlacedPng(const QImage &image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return writeInterlaced(rgba.size(), [&rgba](int y) { return rgba.constScanLine(y); });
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
