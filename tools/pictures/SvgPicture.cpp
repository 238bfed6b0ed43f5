#include "pictures/SvgPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

QByteArray SvgPicture::encode(QSize target, const QString &format)
{
    const bool lossless = format == "png";
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(lossless ? Qt::transparent : Qt::white);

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
