#pragma once

#include "components/containers/tabs/TabsContainer.h"
#include "managers/food/FoodRecords.h"

#include <QPointer>

/// A table by form or by phone. It shows a loading label alone first, makes its two tabs once the label
/// exists, and takes the label away at the first frame drawn after them.
class ReservationTabsContainer : public TabsContainer {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReservationTabsContainerBase)
    Q_PROPERTY(
        Restaurant restaurantData READ restaurantData WRITE setRestaurantData NOTIFY restaurantDataChanged)
    /// Null once the tabs have been drawn.
    Q_PROPERTY(QQuickItem *loadingText READ loadingText NOTIFY loadingTextChanged)
public:
    using TabsContainer::TabsContainer;

    Restaurant restaurantData() const { return _restaurant; }
    /// Set before the container is built; its tabs take it when they are made.
    void setRestaurantData(const Restaurant &restaurant);
    QQuickItem *loadingText() const { return _loadingText; }

signals:
    void restaurantDataChanged();
    void loadingTextChanged();

protected:
    void componentComplete() override;

private:
    void addTabs();
    void removeLoadingTextAfterNextFrame();

    Restaurant _restaurant;
    QPointer<QQuickItem> _loadingText;
};
