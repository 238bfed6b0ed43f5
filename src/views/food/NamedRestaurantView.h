#pragma once

#include "views/food/FoodSubBaseView.h"

/// The supermarket or the delivery service: the restaurant row of that name, shown as a restaurant.
class NamedRestaurantView : public FoodSubBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(NamedRestaurantViewBase)
    /// `FoodManager::SUPERMARKT` or `FoodManager::DELIVERY`.
    Q_PROPERTY(QString restaurantName MEMBER _restaurantName NOTIFY restaurantNameChanged REQUIRED)
public:
    using FoodSubBaseView::FoodSubBaseView;

signals:
    void restaurantNameChanged();

protected:
    void initialize() override;

private:
    QString _restaurantName;
};
