/*
 * Gives the menu its icon addresses; Pictures::image() picks the variant for the device's current
 * density.
 */
#pragma once

#include "utils/graphics/Pictures.h"

/// The icons of the More menu.
class QMTabBarSkinIconGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(parkIcon, "tabbar/parkIcon")
    QM_PICTURE(discountIcon, "tabbar/discountIcon")
    QM_PICTURE(newsIcon, "tabbar/newsIcon")
    QM_PICTURE(shopIcon, "tabbar/shopIcon")
};
