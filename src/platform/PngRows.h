#pragma once

#include <QIODevice>
#include <QImage>

#include <optional>

/// Reads a PNG row by row into a smaller picture, averaging the pixels that fall on each of its own, so that
/// a large one never stands in memory whole; Qt's reader holds all of one that is paletted or grey.
/// Nothing for an interlaced one, whose rows come in seven passes; a null picture for a broken one.
std::optional<QImage> readPngRows(QIODevice &file, QSize size);
