/*
 * Gives the park home the addresses of its badges and buttons, each built by Pictures::image() for
 * the current density.
 */
#pragma once

#include "utils/graphics/Pictures.h"

/// The number badges and section buttons of the park home.
class ParkHomeViewGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The closing underscore belongs to the name: the density's suffix follows it directly.
    QM_PICTURE(list1Icon, "home/LIST_NUM_1_")
    QM_PICTURE(list2Icon, "home/LIST_NUM_2_")
    QM_PICTURE(list3Icon, "home/LIST_NUM_3_")
    QM_PICTURE(activitiesButton, "home/home_activities_button")
    QM_PICTURE(foodButton, "home/home_food_button")
    QM_PICTURE(openinghoursButton, "home/home_openinghours_button")
    QM_PICTURE(parkButton, "home/home_park_button")
    QM_PICTURE(mapButton, "home/home_map_button")
};
