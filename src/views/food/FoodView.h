#pragma once

#include "managers/popupmanager/IPhonePopupHost.h"
#include "ui/IViewCanGoBack.h"
#include "ui/TabbedViewNavigator.h"
#include "views/QMBaseView.h"
#include "views/food/FoodPopupController.h"

class NewImageHeader;

/// The eat-and-drink section: a welcome page and four sub tabs, of which it shows those the park offers.
/// It walks the guest back out of them, and opens what the content buttons of its screens stand for.
class FoodView : public QMBaseView, public IViewCanGoBack, public IPhonePopupHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(FoodViewBase)
    Q_PROPERTY(TabbedViewNavigator *subNavigator MEMBER _subNavigator NOTIFY subNavigatorChanged)
    Q_PROPERTY(bool useTabletMeasurements READ useTabletMeasurements NOTIFY measurementsChanged)
    /// A content button that would open a second popup rests meanwhile.
    Q_PROPERTY(bool foodPopupOpen READ foodPopupOpen NOTIFY foodPopupOpenChanged)
public:
    static constexpr int TABBARINDEX_FOOD_HOME = 0;
    static constexpr int TABBARINDEX_FOOD_RESTAURANTS = 1;
    static constexpr int TABBARINDEX_FOOD_SUPERMARKET = 2;
    static constexpr int TABBARINDEX_FOOD_DELIVERY = 3;
    static constexpr int TABBARINDEX_FOOD_EVENTS = 4;

    using QMBaseView::QMBaseView;

    /// Replaces each header picture name by its address, in place.
    static QStringList &resolveImageHeaderPaths(QStringList &names);
    /// A phone narrower than the default header.
    static bool useTabletMeasurements();

    TabbedViewNavigator *subNavigator() const { return _subNavigator; }
    bool foodPopupOpen() const { return _popups.isOpen(); }
    /// The screen on the stage of the selected sub tab, or null.
    View *activeSubView() const;

    /// Back to the welcome page, with everything that was pushed closed.
    Q_INVOKABLE void gotoIndexZero();
    bool goBackWhenPossible() override;
    void phonePopupPushed() override;

    /// A content button or the extra button of the active screen was pressed.
    Q_INVOKABLE void contentButtonPressed(const QString &code);
    /// A promotion's open button.
    void openPromotion(const Promotion &promotion);

signals:
    void subNavigatorChanged();
    void measurementsChanged();
    void foodPopupOpenChanged();

protected:
    void initialize() override;
    bool handleCustomBackAction() override;

private:
    void hideSubTabs();
    void followTabTaps(TabbedViewNavigator &main);

    TabbedViewNavigator *_subNavigator = nullptr;
    FoodPopupController _popups{*this};
    QPointer<NewImageHeader> _pausedHeader;
};
