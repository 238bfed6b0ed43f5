#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

/// The bytes of a plain JPEG picture of that size, as a content file would hold them.
QByteArray jpegPicture(QSize size);

/// A flat green picture of a few colours, in "JPG" or "PNG", with a dark square centred on each spot. A
/// large one takes little memory to make, and is made once per run.
QByteArray markedPicture(QSize size, const char *format, const QList<QPoint> &spots = {});

/// A small JPEG whose header claims `size`, far more than its bytes hold.
QByteArray jpegClaiming(QSize size);

/// An SVG picture that draws the picture file at `absolutePath`.
QByteArray svgShowing(const QString &absolutePath);
