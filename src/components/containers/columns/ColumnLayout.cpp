/*
 * Computes the columns' positions and the number of pages from fixed widths and settings, and
 * tells which page a scroll position or a column belongs to. The constructor does the whole
 * calculation and the queries only read its result. Without columns or page width there are no
 * pages.
 */
#include "components/containers/columns/ColumnLayout.h"

#include <algorithm>
#include <cmath>

namespace {

/// Rounds up, but not for the error that adding up fractions of a page leaves.
int wholePages(qreal pages)
{
    return static_cast<int>(std::ceil(pages - 1e-6));
}

} // namespace

ColumnLayout::ColumnLayout(const QList<qreal> &fixedSizes, const ColumnSettings &settings)
    : _pageWidth(settings.pageWidth)
{
    const qreal spacing = settings.spacing;
    const qreal minimum = settings.minColumnSize;
    qreal fixedTotal = 0;
    qreal flexCount = 0;
    for (const qreal size : fixedSizes) {
        if (size > 0)
            fixedTotal += size;
        else
            ++flexCount;
    }
    const auto share = [spacing](qreal room, qreal count) {
        // The spacings between the columns come off first: two columns in 1000 with spacing 10 are
        // 495 wide each.
        return count > 0 ? std::max(0.0, (room - (count - 1) * spacing) / count) : 0;
    };

    if (fixedSizes.isEmpty() || _pageWidth <= 0) {
        place(fixedSizes, 0, spacing);
    } else if (minimum <= 0) {
        place(fixedSizes, share(_pageWidth - fixedTotal, settings.columnsOnPage), spacing);
        // Spacing is left out of the total: five columns of 495 make 2475, which is three pages of
        // 1000.
        const qreal total = fixedTotal + flexCount * share(_pageWidth, settings.columnsOnPage);
        _numPages = wholePages(total / _pageWidth);
    } else {
        qreal width = share(_pageWidth - fixedTotal, flexCount);
        if (width < minimum) {
            // A minimum of 300 on a page of 1000 with spacing 10 lets floor(1010 / 310) = 3
            // columns fit, which then widen to about 326.7.
            const qreal fitting = std::floor((_pageWidth + spacing) / std::max(1.0, minimum + spacing));
            width = std::max(minimum, share(_pageWidth, fitting));
            // Whole columns fill each page, so each page can begin with one.
            _pageGap = fitting > 0 && fixedTotal == 0 ? spacing : 0;
        }
        place(fixedSizes, width, spacing);
        _numPages = 1 + std::max(0, wholePages((contentWidth() - _pageWidth) / stride()));
    }
}

void ColumnLayout::place(const QList<qreal> &fixedSizes, qreal flexibleWidth, qreal spacing)
{
    qreal x = 0;
    for (const qreal size : fixedSizes) {
        _columns.append({x, size > 0 ? size : flexibleWidth});
        x += _columns.last().width + spacing;
    }
}

qreal ColumnLayout::contentWidth() const
{
    return _columns.isEmpty() ? 0 : _columns.last().x + _columns.last().width;
}

qreal ColumnLayout::scrollWidth() const
{
    return _numPages == 0 ? 0 : std::min(contentWidth(), (_numPages - 1) * stride() + _pageWidth);
}

int ColumnLayout::pageAt(qreal position) const
{
    if (_numPages == 0)
        return 0;
    // The last page may add less to the row than the distance that makes a page current.
    if (position > 0 && position >= scrollWidth() - _pageWidth)
        return _numPages;
    // With pages 1000 apart, positions up to 100 belong to page 1 and 101 already to page 2.
    return std::clamp(wholePages((position - SCROLL_START_DISTANCE) / stride()) + 1, 1, _numPages);
}

int ColumnLayout::pageOf(qsizetype column) const
{
    if (_numPages == 0)
        return 0;
    const auto [x, width] = _columns.at(column);
    // The column's middle decides, or the point half a page in if it is wider than a page. At x
    // 1010 and width 495 that is 1257.5, on page 2 of pages 1000 apart.
    return std::min(static_cast<int>((x + std::min(width, _pageWidth) / 2) / stride()) + 1, _numPages);
}

qsizetype ColumnLayout::leadingColumnAt(qreal position) const
{
    const auto found = std::ranges::find_if(_columns, [&](const Column &column) {
        return column.x + column.width - position > std::min(column.width, _pageWidth) / 2;
    });
    return found == _columns.end() ? -1 : found - _columns.begin();
}
