/*
 * Fills the list with the park's promotions and passes a pressed row on to the section, which
 * opens the popup.
 */
#include "views/food/PromotionsView.h"

#include "views/food/FoodView.h"

void PromotionsView::initialize()
{
    answers.take<Promotion>(FoodManager::getInstance().getAllPromotionsContent(this),
                            [this](const QList<Promotion> &promotions) { _promotions.setRows(promotions); });
}

QUrl PromotionsView::pictureOf(const Promotion &promotion, const QString &fileName)
{
    return FoodManager::getFoodPromoContentURL(promotion.contentSourceId, fileName);
}

void PromotionsView::openPromotion(int index)
{
    const Promotion *promotion = _promotions.rowAt(index);
    if (!promotion || !foodView())
        return;
    // Takes the promotion's id, not its row, and is set before the popup is requested, so also
    // when that is refused.
    lastSelectedPromoIndex = promotion->id;
    foodView()->openPromotion(*promotion);
}
