#pragma once

#include <QByteArray>

/// Well-formed files of a size or shape that no park would publish, for the benchmark and the tests. The
/// crowded hotspot list is in CrowdedContent.h.
namespace demo::HostileFiles {

/// A news feed of small items, as many as fill about `bytes`.
QByteArray newsFeedOfSmallItems(qsizetype bytes);
/// A news feed of a few items; the first card's short text is nested `depth` times in `<b>`.
QByteArray newsFeedWithNestedMarkup(int depth);
/// A click-area file of `count` areas, spread over a welcome picture of `width` by `height` pixels.
QByteArray tapAreas(int count, int width, int height);

} // namespace demo::HostileFiles
