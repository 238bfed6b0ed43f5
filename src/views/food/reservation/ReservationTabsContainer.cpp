#include "views/food/reservation/ReservationTabsContainer.h"

#include "platform/Layouts.h"

#include <QQuickWindow>

void ReservationTabsContainer::setRestaurantData(const Restaurant &restaurant)
{
    _restaurant = restaurant;
    emit restaurantDataChanged();
}

void ReservationTabsContainer::componentComplete()
{
    TabsContainer::componentComplete();
    _loadingText = createLayoutItem("ReservationLoadingText", this);
    emit loadingTextChanged();
    addTabs();
}

void ReservationTabsContainer::addTabs()
{
    const auto add = [this](const char *layout) {
        addTab(createLayoutItem(layout, this, {{"restaurantData", QVariant::fromValue(_restaurant)}}));
    };
    add("ReservationForm");
    // Without a number the call tab would offer a call to nobody.
    if (!_restaurant.phoneNumber.trimmed().isEmpty())
        add("ReservationCallContent");
    removeLoadingTextAfterNextFrame();
}

void ReservationTabsContainer::removeLoadingTextAfterNextFrame()
{
    if (!window()) {
        connect(this, &QQuickItem::windowChanged, this,
                &ReservationTabsContainer::removeLoadingTextAfterNextFrame, Qt::SingleShotConnection);
        return;
    }
    // The frame may be drawn on a thread of its own; the label goes on this one.
    connect(
        window(), &QQuickWindow::frameSwapped, this,
        [this] {
            delete _loadingText;
            emit loadingTextChanged();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}
