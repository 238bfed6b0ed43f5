#pragma once

#include "components/CustomPopupWindow.h"
#include "managers/activities/ActivitiesManager.h"
#include "ui/IViewCanGoBack.h"
#include "views/schedules/DayColumnsView.h"

/// The park's activities from today on, a column a day. A tapped activity opens its details: a window on
/// tablets, a pushed screen on phones. It also opens those that the park home asked for.
class ActivitiesView : public DayColumnsView, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivitiesViewBase)
public:
    using DayColumnsView::DayColumnsView;

    /// Closes an open details window.
    Q_INVOKABLE bool goBackWhenPossible() override;

    /// Refused while a details window is open.
    void createActivityDetailsWindowWithItem(const ActivityData &activity);

protected:
    void initialize() override;
    void viewActivate() override;

private:
    void activitiesLoaded(const ActivitiesEvent &event);
    void activityLoaded(const ActivitiesEvent &event);
    void openDetails(const ActivityData &activity);

    RequestId _listRequest = RequestId::None;
    RequestId _activityRequest = RequestId::None;
    QPointer<CustomPopupWindow> _detailsWindow;
};
