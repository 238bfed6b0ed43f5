#pragma once

#include <QByteArray>
#include <QRgb>
#include <QSize>
#include <QtEndian>

#include <functional>

namespace demo {

/// A PNG in true colour with alpha, in seven interlaced passes or in one, made from the whole rows of RGBA
/// that `row` gives, so that a large one takes a row of memory to make. It is quick to make rather than
/// small.
QByteArray pngFromRows(QSize size, bool interlaced, const std::function<const uchar *(int y)> &row);

/// A pixel of those rows.
inline quint32 rgbaPixel(QRgb colour)
{
    return qToBigEndian(quint32(colour << 8 | qAlpha(colour)));
}

} // namespace demo
