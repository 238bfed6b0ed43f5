/*
 * Draws one SVG either into a raster image or onto a PDF page and returns the encoded bytes from
 * memory. Both ways share the renderer, and the format alone decides between them.
 */
#include "pictures/SvgPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

QByteArray SvgPicture::encode(QSize target, const QString &format)
{
    if (format == "pdf")
        return encodeDocument(target);

    const bool lossless = format == "png";
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(lossless ? Qt::transparent : Qt::white);

    // A drawing of 100x50 for a target of 100x100 grows to 200x100, and centring cuts 50 off at
    // the left and right.
    QRectF area({}, QSizeF(size()).scaled(target, Qt::KeepAspectRatioByExpanding));
    area.moveCenter(QRectF(image.rect()).center());
    QPainter painter(&image);
    _renderer.render(&painter, area);
    painter.end();

    constexpr int JpegQuality = 90;
    QBuffer buffer;
    image.save(&buffer, qPrintable(format), lossless ? -1 : JpegQuality);
    return buffer.data();
}

QByteArray SvgPicture::encodeDocument(QSize page)
{
    // One unit of the drawing is one point of the page, and its texts stay text.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter document(&buffer);
    document.setResolution(72);
    document.setPageSize(QPageSize(QSizeF(page), QPageSize::Point));
    document.setPageMargins({});
    QPainter painter(&document);
    _renderer.render(&painter, QRectF({}, QSizeF(page)));
    // Ending the painter completes the PDF, so it must come before the buffer is read.
    painter.end();
    return buffer.data();
}
