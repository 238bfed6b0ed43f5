#pragma once

#include "utils/graphics/Pictures.h"

/// The icons of the food section's content buttons and the pictures of its kids' popups.
class FoodViewIconGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(reservationIcon, "food/ReservationIcon")
    QM_PICTURE(menuIcon, "food/MenuIcon")
    QM_PICTURE(openIcon, "food/OpenIcon")
    QM_PICTURE(kidsIcon, "food/KidsIcon")
    QM_PICTURE(kidsColourIcon, "food/KidsIconColour")
    QM_PICTURE(lazyIcon, "food/LazyIcon")
    QM_PICTURE(pizzaIcon, "food/pizzaIcon")
    QM_PICTURE(tableIcon, "food/tableIcon")
    QM_PICTURE(assIcon, "food/assIcon")
    QM_PICTURE(delIcon, "food/delIcon")
    QM_PICTURE(treehopIcon, "food/treehopIcon")
    QM_PICTURE(treehopColourIcon, "food/TreehopColourIcon")
};
