/*
 * Lays columns side by side in a strip and keeps the page number and the columns' near-view state
 * in step with it. A change of columns or settings asks for a polish; updatePolish then computes a
 * new layout, places the columns and sends the strip to the page of the remembered leading column.
 * Movement of the strip reaches followPosition, which updates the current page and tells the
 * columns whether they are near the view. The strip must be set before the first column is added.
 */
#include "components/containers/columns/ColumnBasedLayoutContainer.h"

#include "components/containers/columns/IColumnBasedLayoutElement.h"
#include "platform/Properties.h"

#include <QQuickWindow>

#include <stdexcept>

namespace {

IColumnBasedLayoutElement *asElement(QQuickItem *column)
{
    return dynamic_cast<IColumnBasedLayoutElement *>(column);
}

} // namespace

ColumnBasedLayoutContainer::ColumnBasedLayoutContainer(QQuickItem *parent) : OrientedItem(parent)
{
    connect(this, &ColumnBasedLayoutContainer::settingsChanged, this, &QQuickItem::polish);
}

void ColumnBasedLayoutContainer::setScrollContainer(PagedStrip *strip)
{
    _strip = strip;
    connect(strip, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(strip, &PagedStrip::swiped, this, &ColumnBasedLayoutContainer::rememberLeadingColumn);
    connect(strip, &PagedStrip::cameToRest, this, &ColumnBasedLayoutContainer::followPosition);
    connect(strip, &PagedStrip::horizontalScrollPositionChanged, this,
            &ColumnBasedLayoutContainer::followPosition);
}

void ColumnBasedLayoutContainer::addColumn(QQuickItem *column)
{
    if (!column || _columns.contains(column))
        return;
    _columns.append(column);
    if (!column->parent())
        column->setParent(this);
    column->setParentItem(_strip->contentItem());
    connect(column, &QObject::destroyed, this, [this] {
        // When destroyed is emitted, the QPointer to the column is null already, so the dead entry
        // is found by null.
        _columns.removeAll(nullptr);
        _columnsChanged = true;
        polish();
    });
    _columnsChanged = true;
    polish();
    emit columnAdded();
}

void ColumnBasedLayoutContainer::removeColumn(QQuickItem *column)
{
    if (!_columns.removeOne(column))
        throw std::invalid_argument("The item is no column of this container.");
    // Without this the column's later destruction would still ask this container for a layout. Its
    // QObject parent stays, so a column that the container owns still dies with it.
    column->disconnect(this);
    column->setParentItem(nullptr);
    _columnsChanged = true;
    polish();
    emit columnRemoved();
}

QQuickItem *ColumnBasedLayoutContainer::getColumn(int index) const
{
    if (index < 0 || index >= numColumns())
        throw std::out_of_range("The container has no column at this index.");
    return _columns[index];
}

void ColumnBasedLayoutContainer::setCurrentPage(int page, bool animate)
{
    // Catches up on a pending layout, so that a page that came with a column just added can be
    // chosen at once.
    if (_columnsChanged)
        updatePolish();
    if (page < 1 || page > numPages() || (animate && _strip->isSliding()))
        return;
    if (animate)
        _strip->slideTo(page - 1, SCROLL_ANIMATION_DURATION);
    else
        _strip->jumpTo(page - 1);
    rememberLeadingColumn();
    emit activeColumnChanged();
}

void ColumnBasedLayoutContainer::setColumnsOnPage(int count)
{
    setColumnsOnPageLandscape(count);
    setColumnsOnPagePortrait(count);
}

void ColumnBasedLayoutContainer::setColumnsOnPageLandscape(int count)
{
    if (count >= 1)
        setAndNotify(this, _columnsLandscape, count, &ColumnBasedLayoutContainer::settingsChanged);
}

void ColumnBasedLayoutContainer::setColumnsOnPagePortrait(int count)
{
    if (count >= 1)
        setAndNotify(this, _columnsPortrait, count, &ColumnBasedLayoutContainer::settingsChanged);
}

void ColumnBasedLayoutContainer::setMinColumnSize(qreal size)
{
    setAndNotify(this, _minSizeLandscape, size, &ColumnBasedLayoutContainer::settingsChanged);
    setAndNotify(this, _minSizePortrait, size, &ColumnBasedLayoutContainer::settingsChanged);
}

void ColumnBasedLayoutContainer::updatePolish()
{
    QList<qreal> fixedSizes;
    for (QQuickItem *column : std::as_const(_columns))
        fixedSizes << (asElement(column) ? asElement(column)->fixedColumnSize() : -1);

    const int pagesBefore = numPages();
    _layout = ColumnLayout(fixedSizes, {width(), _columnSpacing, columnsOnPage(), minColumnSize()});
    for (qsizetype index = 0; index < _columns.size(); ++index) {
        // On whole pixels, which keeps texts sharp and leaves no seams.
        const auto [x, columnWidth] = _layout.columns()[index];
        // Rounding both edges instead of the width lets neighbours meet: x 100.4 and width 50.4
        // give 100 and 51, and a column that starts at 150.8 lands on 151.
        _columns[index]->setPosition({std::round(x), 0});
        _columns[index]->setSize({std::round(x + columnWidth) - std::round(x), _strip->height()});
    }

    // No column is told that it is near the view before the strip has found its page.
    _columnsChanged = true;
    _strip->setPageGap(_layout.pageGap());
    _strip->setContentWidth(_layout.scrollWidth());
    // If the leading column was removed or destroyed, the strip goes back to its first page.
    const qsizetype leading = _columns.indexOf(_leadingColumn);
    const int page = leading < 0 ? 0 : std::max(0, _layout.pageOf(leading) - 1);
    if (page != _strip->targetPage())
        _strip->jumpTo(page);
    _columnsChanged = false;

    followPosition();
    // Losing the last page is announced too; a row that had no pages and has no columns stays
    // silent.
    if (!_columns.isEmpty() || pagesBefore != 0)
        emit numColumnsChanged();
}

void ColumnBasedLayoutContainer::rememberLeadingColumn()
{
    // A last page that is not full begins with columns of the page before it.
    const int page = _strip->targetPage();
    qsizetype index = _layout.leadingColumnAt(_strip->positionOf(page));
    // Take three columns of 100 on pages of 200 without spacing: a last view that starts at 100
    // finds column 1, which belongs to page 1. The loop moves on to column 2; otherwise the next
    // layout would return to page 1.
    while (index >= 0 && index + 1 < _layout.columns().size() && _layout.pageOf(index) <= page)
        ++index;
    _leadingColumn = _columns.value(index);
}

void ColumnBasedLayoutContainer::followPosition()
{
    if (_columnsChanged)
        return;
    setAndNotify(this, _currentPage, _layout.pageAt(_strip->position()),
                 &ColumnBasedLayoutContainer::currentPageChanged);

    // The neighbours wait until the strip rests, so that building them does not make a swipe stutter, and
    // then for the next frame, so that they are not built in the same frame as the columns in view.
    if (!_strip->isAtRest() || !window()) {
        markNearView(_strip->isAtRest());
        return;
    }
    markNearView(false);
    // One wait at a time: calls that come before the next frame rely on the one already pending.
    if (std::exchange(_neighboursPending, true))
        return;
    connect(
        window(), &QQuickWindow::frameSwapped, this,
        [this] {
            _neighboursPending = false;
            if (!_columnsChanged && _strip->isAtRest())
                markNearView(true);
        },
        Qt::SingleShotConnection);
}

void ColumnBasedLayoutContainer::markNearView(bool neighboursToo)
{
    const qreal position = _strip->position();
    const auto within = [&](const QQuickItem &column, qreal reach) {
        return column.x() + column.width() > position - reach && column.x() < position + width() + reach;
    };
    // The loop runs over a copy, so it holds even if setNearView leads to columns being added or
    // removed.
    for (QQuickItem *column : QList(_columns)) {
        IColumnBasedLayoutElement *element = asElement(column);
        if (!element)
            continue;
        // With a width of 400 and the position at 400, a column from 400 to 800 is in view, one
        // from 800 to 1200 is a neighbour, and one that starts at 1200 is let go at rest. A
        // neighbour that is not yet due keeps its state.
        if (within(*column, 0) || (neighboursToo && within(*column, width())))
            element->setNearView(true);
        else if (_strip->isAtRest() && !within(*column, width()))
            element->setNearView(false);
    }
}
