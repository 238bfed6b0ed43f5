#pragma once

#include <QByteArray>
#include <QSize>

/// The bytes of a plain JPEG picture of that size, as a content file would hold them.
QByteArray jpegPicture(QSize size);
