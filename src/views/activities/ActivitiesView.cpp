#include "views/activities/ActivitiesView.h"

#include "core/ApplicationInterfaceConstants.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Clock.h"
#include "platform/Layouts.h"
#include "platform/Logger.h"
#include "ui/ViewNavigator.h"
#include "views/activities/ActivitiesList.h"
#include "views/activities/ActivityDetailsPopupContent.h"
#include "views/activities/activityreservation/ActivityReservationDetailsPopupContent.h"

#include <QQuickWindow>

using Sizes = ApplicationInterfaceConstants;

namespace {
const Logger logger("ActivitiesView");
}

void ActivitiesView::initialize()
{
    ActivitiesManager &manager = ActivitiesManager::getInstance();
    connect(&manager, &ActivitiesManager::allActivitesLoaded, this, &ActivitiesView::activitiesLoaded);
    connect(&manager, &ActivitiesManager::oneActivityLoaded, this, &ActivitiesView::activityLoaded);
    _listRequest = manager.loadActivitesFromDatabase();
    // On a phone the details of an earlier choice can still lie over the columns when the park home sends
    // the guest here with another; they give way, so that the columns become active and open it.
    connect(&navigator(), &QQuickItem::visibleChanged, this, [this] {
        if (navigator().isVisible() && navigator().activeView() != this
            && ActivitiesManager::getInstance().openActivityWhenBecomesActive() >= 0)
            navigator().popToFirstView();
    });
}

void ActivitiesView::viewActivate()
{
    ActivitiesManager &manager = ActivitiesManager::getInstance();
    const int wanted = manager.openActivityWhenBecomesActive();
    if (wanted < 0)
        return;
    manager.setOpenActivityWhenBecomesActive(-1);
    _activityRequest = manager.loadActivityFromDatabase(wanted);
}

void ActivitiesView::activitiesLoaded(const ActivitiesEvent &event)
{
    if (event.requestId != _listRequest)
        return;
    _listRequest = RequestId::None;
    logger.debug("activitiesLoadedHandler, {0} rows", event.activities.size());
    for (ActivitiesList *column : showDays<ActivitiesList>("ActivitiesList", event.activities,
                                                           std::function(&ActivitiesList::headerFor)))
        connect(column, &ActivitiesList::activitySelected, this,
                &ActivitiesView::createActivityDetailsWindowWithItem);
}

void ActivitiesView::activityLoaded(const ActivitiesEvent &event)
{
    if (event.requestId != _activityRequest)
        return;
    _activityRequest = RequestId::None;
    if (event.activities.isEmpty()) {
        logger.warn("activityLoadCompleteHandler did return with zero items.");
        return;
    }
    const ActivityData activity = event.activities.first();
    if (!window()) {
        createActivityDetailsWindowWithItem(activity);
        return;
    }
    // The columns that the same moment brought draw first: with the details and their web page they would
    // hold the screen up for longer than a guest notices.
    connect(
        window(), &QQuickWindow::frameSwapped, this,
        [this, activity] { createActivityDetailsWindowWithItem(activity); }, Qt::SingleShotConnection);
}

void ActivitiesView::createActivityDetailsWindowWithItem(const ActivityData &activity)
{
    if (_detailsWindow) {
        logger.warn(
            "createActivityDetailsWindowWithItem, can't create details window (there is still one open).");
        return;
    }
    openDetails(activity);
}

void ActivitiesView::openDetails(const ActivityData &activity)
{
    const ParkData *park = ParkManager::getInstance().activePark();
    // A place can be had at an activity that has not yet begun; one under way or past shows its page alone.
    const bool reservable =
        park && park->hasEmailReservation() && activity.startTime > Clock::current().now();
    QQuickItem *content = nullptr;
    if (reservable) {
        content = createLayoutItem("ActivityReservationTabsContainer", nullptr,
                                   {{"activityData", QVariant::fromValue(activity)}});
    } else {
        auto *details = createLayout<ActivityDetailsPopupContent>("ActivityDetailsPopupContent", nullptr);
        details->setData(activity);
        content = details;
    }
    _detailsWindow = PopupManager::createPopupWithPhoneSupport(
        {.width = Sizes::PopupWidthActivitiesView(), .height = Sizes::PopupHeightActivitiesView()},
        {.item = content, .navigator = &navigator(), .topOffset = dp(18)});
    if (_detailsWindow)
        connect(_detailsWindow, &CustomPopupWindow::popupClosed, this, [this] { _detailsWindow = nullptr; });
    if (reservable) {
        // The info tab loads its page as soon as the window is open.
        if (auto *page = content->property("content").value<ActivityReservationDetailsPopupContent *>())
            page->loadContent();
    }
}

bool ActivitiesView::goBackWhenPossible()
{
    if (!_detailsWindow)
        return false;
    PopupManager::closePopup(_detailsWindow);
    return true;
}
