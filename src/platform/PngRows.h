#pragma once

#include <QIODevice>
#include <QImage>

/// Reads a PNG row by row into a smaller picture, averaging the pixels that fall on each of its own, so that
/// a large one never stands in memory whole; Qt's reader holds all of one that is paletted, grey or
/// interlaced. An interlaced one is averaged in pass by pass. A null picture for a broken one.
QImage readPngRows(QIODevice &file, QSize size);
