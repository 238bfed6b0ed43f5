#pragma once

#include "utils/graphics/Pictures.h"

/// The phones of the reservation's call tab.
class ReservationCallContentIconGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(iconPhone, "food/IconPhone")
    QM_PICTURE(iconPhoneGreen, "food/IconPhoneGreen")
};
