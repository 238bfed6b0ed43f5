/*
 * Hands a food event to the handler stored under its request id, taking the handler out of the map
 * first so that it runs once.
 */
#include "managers/food/FoodAnswers.h"

FoodAnswers::FoodAnswers(QObject *owner) : QObject(owner)
{
    FoodManager &store = FoodManager::getInstance();
    connect(&store, &FoodManager::allFoodContentLoaded, this, &FoodAnswers::answer);
    connect(&store, &FoodManager::oneFoodContentLoaded, this, &FoodAnswers::answer);
}

void FoodAnswers::answer(const FoodEvent &event)
{
    auto handler = _handlers.extract(event.requestId);
    if (!handler.empty())
        handler.mapped()(event);
}
