#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

/// The bytes of a plain JPEG picture of that size, as a content file would hold them.
QByteArray jpegPicture(QSize size);

/// A flat green picture of a few colours, in "JPG" or "PNG", with a dark square centred on each spot. A
/// large one takes little memory to make, and is made once per run.
QByteArray markedPicture(QSize size, const char *format, const QList<QPoint> &spots = {});

/// The same picture as a true colour PNG with alpha, in seven interlaced passes. It is written row by row,
/// so that a large one takes little memory to make, and is made once per run.
QByteArray interlacedPicture(QSize size, const QList<QPoint> &spots = {});
/// Any picture as a PNG in seven interlaced passes, in true colour with alpha.
QByteArray interlacedPng(const QImage &image);

/// A small JPEG whose header claims `size`, far more than its bytes hold.
QByteArray jpegClaiming(QSize size);

/// An SVG picture that draws the picture file at `absolutePath`.
QByteArray svgShowing(const QString &absolutePath);
