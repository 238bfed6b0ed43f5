#pragma once

#include "views/food/FoodSubBaseView.h"

/// One restaurant of the overview, for the whole life of the screen.
class RestaurantView : public FoodSubBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(RestaurantViewBase)
    Q_PROPERTY(Restaurant restaurantData MEMBER _restaurantData NOTIFY restaurantDataChanged REQUIRED)
public:
    using FoodSubBaseView::FoodSubBaseView;

signals:
    void restaurantDataChanged();

protected:
    void initialize() override { setViewData(_restaurantData); }

private:
    Restaurant _restaurantData;
};
