/*
 * Divides its area between its first child and the rest at each polish, which a change of a
 * child's visibility or of the main content's size asks for. The side children all get the same
 * rectangle.
 */
#include "components/containers/orientation/OrientationBasedSplitViewContainer.h"

#include <algorithm>

OrientationBasedSplitViewContainer::OrientationBasedSplitViewContainer(QQuickItem *parent)
    : OrientedItem(parent)
{
    connect(this, &OrientationBasedSplitViewContainer::mainContentSizeChanged, this, &QQuickItem::polish);
}

void OrientationBasedSplitViewContainer::itemChange(ItemChange change, const ItemChangeData &data)
{
    OrientedItem::itemChange(change, data);
    // A child that leaves and comes back must not be connected twice.
    if (change == ItemChildAddedChange)
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void OrientationBasedSplitViewContainer::updatePolish()
{
    QList<QQuickItem *> sides = childItems();
    // Out of sight every child counts as invisible; coming back asks for the next commit.
    if (sides.isEmpty() || !isVisible())
        return;
    QQuickItem *main = sides.takeFirst();

    QSizeF mainSize = size();
    if (std::ranges::any_of(sides, &QQuickItem::isVisible))
        mainSize = isPortrait() ? QSizeF(width(), std::min(_mainContentHeight, height()))
                                : QSizeF(std::min(_mainContentWidth, width()), height());
    main->setSize(mainSize);

    // In landscape at 800 by 600 with a main width of 300, the sides start at x 300 and measure
    // 500 by 600.
    const QPointF corner = isPortrait() ? QPointF(0, mainSize.height()) : QPointF(mainSize.width(), 0);
    for (QQuickItem *side : std::as_const(sides)) {
        side->setPosition(corner);
        side->setSize(QSizeF(width() - corner.x(), height() - corner.y()).expandedTo({0, 0}));
    }
}
