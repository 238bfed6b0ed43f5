#pragma once

#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"

/// The design sizes and picture names of the food screens, in pixels for this device. Some controls read
/// them too.
class FoodViewConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal _restaurantLogoImageWidth READ _restaurantLogoImageWidth CONSTANT)
    Q_PROPERTY(qreal _topContentHeightLogoHeight READ _topContentHeightLogoHeight CONSTANT)
public:
    QM_DESIGN_SIZE(_contentGapMinimal, 1)
    QM_DESIGN_SIZE(_contentGapSmall, 5)
    QM_DESIGN_SIZE(_contentGap, 10)
    QM_DESIGN_SIZE(_contentGapLarge, 20)
    QM_DESIGN_SIZE(_popupTopIconHeight, 66)
    QM_DESIGN_SIZE(_popupHeight, 495)
    QM_DESIGN_SIZE(_popupWidth, 405)
    QM_DESIGN_SIZE(_middleContentWidth, 365)
    QM_DESIGN_SIZE(_smallButtonWidth, 147)
    QM_DESIGN_SIZE(_tipHeight, 75)
    static qreal _topContentHeightLogoHeight() { return dp(QM::isPhone() ? 60 : 80); }
    static qreal _restaurantLogoImageWidth() { return dp(QM::isPhone() ? 150 : 220); }

    static constexpr auto _tipBackgroundImageName = "tip_bg_image.jpg";
    static QString _restaurantLogoImageName() { return QM::isPhone() ? "logo_phone.jpg" : "logo_tablet.jpg"; }
    static constexpr auto _restaurantLogoImageNameSmall = "logo_small.jpg";
    static constexpr auto _fillUpImageName = "image.jpg";
};
