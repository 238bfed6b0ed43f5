#include "components/containers/supportClasses/OrientedItem.h"

#include "components/containers/supportClasses/ContainerOrientation.h"
#include "platform/Properties.h"

#include <stdexcept>

OrientedItem::OrientedItem(QQuickItem *parent)
    : QQuickItem(parent), _orientation(ContainerOrientation::ofStage())
{
    connect(&QM::getMain(), &QM::stageSizeChanged, this,
            [this] { storeOrientation(ContainerOrientation::ofStage()); });
    polish();
}

void OrientedItem::setOrientation(const QString &orientation)
{
    if (orientation != ContainerOrientation::LANDSCAPE && orientation != ContainerOrientation::PORTRAIT)
        throw std::invalid_argument("Invalid new orientation, please use landscape or portrait.");
    storeOrientation(orientation);
}

bool OrientedItem::isPortrait() const
{
    return _orientation == ContainerOrientation::PORTRAIT;
}

void OrientedItem::storeOrientation(const QString &orientation)
{
    if (setAndNotify(this, _orientation, orientation, &OrientedItem::orientationChanged))
        polish();
}

void OrientedItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}
