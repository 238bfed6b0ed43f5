/*
 * Ties the life of the activity's page to the tab's place in a window and to its container.
 * Entering a window or the container showing loads the page; leaving, hiding or destruction
 * unloads it. `_pageLoaded` makes each load pair with one unload, which on phones also pairs the
 * switching off and on of the callout buttons. Changing tabs touches only `_pageShown`, so the
 * page stays loaded.
 */
#include "views/activities/activityreservation/ActivityReservationDetailsPopupContent.h"

#include "components/buttons/CustomCalloutButton.h"
#include "core/QM.h"
#include "managers/activities/ActivitiesManager.h"
#include "managers/park/ParkManager.h"

ActivityReservationDetailsPopupContent::~ActivityReservationDetailsPopupContent()
{
    unloadContent();
}

QString ActivityReservationDetailsPopupContent::pageHtml() const
{
    return ActivitiesManager::getFormatedHTMLDescriptionForItem(_activity);
}

QString ActivityReservationDetailsPopupContent::parkPhoneNumber()
{
    const ParkData *park = ParkManager::getInstance().activePark();
    return park ? park->getPhoneNumber() : QString();
}

void ActivityReservationDetailsPopupContent::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // A phone pushes the popup as a screen, which puts the tab on the stage only later.
    if (change == ItemSceneChange && value.window)
        loadContent();
    else if (change == ItemSceneChange)
        unloadContent();
}

void ActivityReservationDetailsPopupContent::loadContent()
{
    // `followContainer(true)` can come while the tab has no window; the later scene change then
    // loads the page.
    if (_pageLoaded || !window())
        return;
    // The page is drawn above the app, so the menus would open behind it.
    if (QM::isPhone())
        CustomCalloutButton::setCallOutButtonsEnabled(false);
    _pageLoaded = true;
    emit pageChanged();
}

void ActivityReservationDetailsPopupContent::unloadContent()
{
    if (!_pageLoaded)
        return;
    // Cleared before the signal, so handlers read the new state and a nested call stops at the
    // check above.
    _pageLoaded = false;
    if (QM::isPhone())
        CustomCalloutButton::setCallOutButtonsEnabled(true);
    emit pageChanged();
}

void ActivityReservationDetailsPopupContent::followContainer(bool shown)
{
    if (shown)
        loadContent();
    else
        unloadContent();
}

void ActivityReservationDetailsPopupContent::onShow()
{
    _pageShown = true;
    emit pageChanged();
}

void ActivityReservationDetailsPopupContent::onHide()
{
    _pageShown = false;
    emit pageChanged();
}
