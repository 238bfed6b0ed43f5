#pragma once

#include "views/food/FoodSubBaseView.h"

/// The park's food promotions as a list; a row's open button shows the promotion in a popup.
class PromotionsView : public FoodSubBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(PromotionsViewBase)
    Q_PROPERTY(QAbstractItemModel *promotionContentData READ promotionContentData CONSTANT)
public:
    static constexpr auto PromotionsLogoImageName = "restaurant_logo.jpg";
    static constexpr auto PromotionsItemImageNameTablet = "image_tablet.jpg";
    static constexpr auto PromotionsItemImageNamePhone = "image_phone.jpg";

    /// The id of the promotion opened last, -1 before the first.
    static inline int lastSelectedPromoIndex = -1;

    using FoodSubBaseView::FoodSubBaseView;

    QAbstractItemModel *promotionContentData() { return &_promotions; }
    /// A row's picture or logo.
    Q_INVOKABLE static QUrl pictureOf(const Promotion &promotion, const QString &fileName);
    Q_INVOKABLE void openPromotion(int index);

protected:
    void initialize() override;

private:
    RowModel<Promotion> _promotions{this};
};
