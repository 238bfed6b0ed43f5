/*
 * Loads the introduction and the restaurants by two separate requests. The restaurants are kept
 * beside the button rows, so that a click, which brings just an index, can hand the full record to
 * the pushed screen.
 */
#include "views/food/RestaurantOverviewView.h"

#include "core/FoodViewConstants.h"
#include "views/food/FoodView.h"

void RestaurantOverviewView::initialize()
{
    FoodManager &store = FoodManager::getInstance();
    answers.take<GlobalContent>(store.getGlobalFoodContent(FoodManager::GLOBAL_CONTENT_RESTAURANTS, this),
                                [this](const QList<GlobalContent> &records) {
                                    if (records.isEmpty())
                                        return;
                                    // Sets the text as well, so clearing it on a phone has to come
                                    // afterwards.
                                    showGlobalContent(records.first());
                                    // A phone has no room for the introduction.
                                    if (QM::isPhone())
                                        setContentText({});
                                });

    // Before the request, because its handler writes through the optional.
    restaurantList.emplace();
    answers.take<Restaurant>(store.getRestaurants(this), [this](const QList<Restaurant> &restaurants) {
        QList<RestaurantButton> buttons;
        for (const Restaurant &restaurant : restaurants) {
            *restaurantList << restaurant;
            // One button per stored restaurant, in the same order: a button's index is also the
            // index into restaurantList.
            buttons << RestaurantButton{
                restaurant.name,
                FoodManager::getFoodContentURLForRestaurant(
                    restaurant.contentSourceId, FoodViewConstants::_restaurantLogoImageNameSmall)};
        }
        _restaurantButtons.setRows(buttons);
    });
}

void RestaurantOverviewView::restaurantClicked(int index)
{
    // With three restaurants the indexes 0 to 2 open a screen; -1 and 3 are ignored, as is a click
    // before the list exists.
    if (!restaurantList || index < 0 || index >= restaurantList->size())
        return;
    // Both values are required properties of the restaurant's screen.
    navigator().pushView("RestaurantView",
                         {{"foodView", QVariant::fromValue(foodView())},
                          {"restaurantData", QVariant::fromValue(restaurantList->at(index))}});
}
