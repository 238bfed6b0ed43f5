#pragma once

#include "views/food/FoodSubBaseView.h"

/// A restaurant's button on the overview.
struct RestaurantButton {
    Q_GADGET
    QML_VALUE_TYPE(restaurantButton)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QUrl logo MEMBER logo CONSTANT)
public:
    QString name;
    QUrl logo;
};

/// The park's restaurants: an introduction and a logo button for each, which opens its screen.
class RestaurantOverviewView : public FoodSubBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(RestaurantOverviewViewBase)
    Q_PROPERTY(QAbstractItemModel *restaurantButtons READ restaurantButtons CONSTANT)
    Q_PROPERTY(int numRestaurantButtonsEachRow READ numRestaurantButtonsEachRow CONSTANT)
public:
    using FoodSubBaseView::FoodSubBaseView;

    QAbstractItemModel *restaurantButtons() { return &_restaurantButtons; }
    static int numRestaurantButtonsEachRow() { return 3; }
    Q_INVOKABLE void restaurantClicked(int index);

protected:
    void initialize() override;

private:
    /// Absent until the list was asked for, once per screen.
    std::optional<QList<Restaurant>> restaurantList;
    RowModel<RestaurantButton> _restaurantButtons{this};
};
