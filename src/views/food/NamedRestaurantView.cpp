/*
 * Looks up the restaurant by the name set in the layout and shows the first row; without a row the
 * screen stays empty.
 */
#include "views/food/NamedRestaurantView.h"

void NamedRestaurantView::initialize()
{
    answers.take<Restaurant>(FoodManager::getInstance().getRestaurantByName(_restaurantName, this),
                             [this](const QList<Restaurant> &rows) {
                                 if (!rows.isEmpty())
                                     setViewData(rows.first());
                             });
}
