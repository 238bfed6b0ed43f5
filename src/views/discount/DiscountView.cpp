#include "views/discount/DiscountView.h"

#include "components/containers/supportClasses/ContainerOrientation.h"
#include "managers/resources/ParkResourceManager.h"

void DiscountView::initialize()
{
    connect(_discountImage, &ContentImage::statusChanged, this, &DiscountView::discountImageStatusChanged);
    connect(_discountContainer, &QQuickItem::widthChanged, this, &DiscountView::fitPicture);
    connect(_discountContainer, &QQuickItem::heightChanged, this, &DiscountView::fitPicture);
    connect(&QM::getMain(), &QM::stageSizeChanged, this, [this] {
        if (isActive())
            setOrientation(ContainerOrientation::ofStage());
    });
    setOrientation(ContainerOrientation::ofStage());
}

// The stage may have turned while another section was shown.
void DiscountView::viewActivate()
{
    setOrientation(ContainerOrientation::ofStage());
}

void DiscountView::setOrientation(const QString &orientation)
{
    if (orientation == _orientation)
        return;
    _orientation = orientation;
    const char *file = QM::isPhone() ? "discount/discount_portrait_phone.jpg"
                       : orientation == ContainerOrientation::LANDSCAPE ? "discount/discount_landscape.jpg"
                                                                        : "discount/discount_portrait.jpg";
    _discountImageSource = ParkResourceManager::getResourceURIForCurrentPark(file);
    // The split follows the picture.
    _discountContainer->setOrientation(orientation);
    emit orientationChanged();
}

void DiscountView::discountImageStatusChanged()
{
    if (_discountImage->status() == ContentImage::Status::Ready)
        fitPicture();
}

void DiscountView::fitPicture()
{
    const QSizeF natural = _discountImage->naturalSize();
    if (_discountImage->status() != ContentImage::Status::Ready || natural.isEmpty())
        return;
    // A picture larger than the screen would push the fill-up, or itself, out of sight: it shrinks to
    // fit, whole and undistorted. None is enlarged.
    const QSizeF fitted = natural.scaled(natural.boundedTo(_discountContainer->size()), Qt::KeepAspectRatio);
    _discountContainer->setProperty("mainContentWidth", fitted.width());
    _discountContainer->setProperty("mainContentHeight", fitted.height());
}
