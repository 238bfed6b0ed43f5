/*
 * Turns a food record into the values that the layout binds to. setViewData() keeps the record and
 * draws it when it is a restaurant; showGlobalContent() is the other way in and stores its record
 * itself. Both fill the fields first and then emit shownChanged(), the one signal behind these
 * properties. A restaurant's tips are asked for last and announced by a second shownChanged().
 */
#include "views/food/FoodSubBaseView.h"

#include "core/FoodViewConstants.h"
#include "views/food/FoodView.h"

using Sizes = FoodViewConstants;

FoodSubBaseView::FoodSubBaseView(QQuickItem *parent) : View(parent)
{
    // The section's own action bar serves all its screens.
    setProperty("actionBarVisible", false);
    setProperty("tabBarVisible", !QM::isPhone());
}

void FoodSubBaseView::viewActivate()
{
    // On every activation: the welcome page's buttons select a sub tab whose screen was kept.
    if (_foodView)
        _foodView->setActionBarButtonMode(QMBaseView::ActionBarButtonModeBack);
}

void FoodSubBaseView::setViewData(const FoodRecord &record)
{
    // Records other than a restaurant are stored without touching what is on screen.
    _viewData = record;
    if (const auto *restaurant = std::get_if<Restaurant>(&record))
        showRestaurant(*restaurant);
}

void FoodSubBaseView::showRestaurant(const Restaurant &restaurant)
{
    QList<ContentButton> buttons;
    // A code of blanks, as a NULL or empty column gives, would be a button without a label that opens an
    // empty popup.
    for (const QString &code : restaurant.restaurantButtonList()) {
        if (!code.trimmed().isEmpty())
            buttons << FoodContentCodes::contentButton(code);
    }
    _contentButtons.setRows(buttons);

    // Without an extra button the field goes back to an empty ContentButton, so that a record
    // shown earlier leaves none behind.
    _hasExtraButton = restaurant.extraButton != Restaurant::NOT_SET;
    _extraButton = _hasExtraButton ? FoodContentCodes::extraButton(restaurant.extraButton) : ContentButton();
    _contentText = restaurant.content;
    // A named list, because resolveImageHeaderPaths() rewrites its argument and cannot take a
    // temporary.
    QStringList headers = restaurant.headerImagesList();
    _imageList = FoodView::resolveImageHeaderPaths(headers);
    const auto file = [&restaurant](const QString &name) {
        return FoodManager::getFoodContentURLForRestaurant(restaurant.contentSourceId, name);
    };
    _tipsBackground = file(Sizes::_tipBackgroundImageName);
    _logo = file(Sizes::_restaurantLogoImageName());
    _fillerImage = file(Sizes::_fillUpImageName);
    // Sent before the tips are asked for, so the rest of the restaurant does not depend on their
    // answer.
    emit shownChanged();

    answers.take<Tip>(FoodManager::getInstance().getTips(restaurant.id, this),
                      [this](const QList<Tip> &tips) {
                          // Replaces the tips instead of adding to those of an earlier record.
                          _tips.clear();
                          for (const Tip &tip : tips)
                              _tips << tip.content;
                          emit shownChanged();
                      });
}

void FoodSubBaseView::showGlobalContent(const GlobalContent &content)
{
    _viewData = content;
    _fillerImage = FoodManager::getGlobalImageURL(content.image);
    _contentText = content.content;
    QStringList headers = content.headerImagesList();
    _imageList = FoodView::resolveImageHeaderPaths(headers);
    emit shownChanged();
}

void FoodSubBaseView::setContentText(const QString &text)
{
    _contentText = text;
    emit shownChanged();
}
