#include "support/TestPictures.h"

#include <QBuffer>
#include <QImage>

QByteArray jpegPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor("#7AB51D"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return buffer.data();
}
