/*
 * Shows an activity's page only while the item is in a window and visible. Changes of window and
 * of visibility both lead to followStage(), which loads or unloads the page. _pageShown is the
 * shared state: it decides what page() returns and keeps repeated calls from acting twice. The
 * call functions read the active park's number.
 */
#include "views/activities/ActivityDetailsPopupContent.h"

#include "components/buttons/CustomCalloutButton.h"
#include "core/QM.h"
#include "core/QMConstants.h"
#include "managers/activities/ActivitiesManager.h"
#include "managers/park/ParkManager.h"
#include "platform/Properties.h"
#include "utils/PhoneUtils.h"

namespace {

// Empty when no park is active, which hasPhoneNumber() then reports as no number.
QString parkPhoneNumber()
{
    const ParkData *park = ParkManager::getInstance().activePark();
    return park ? park->getPhoneNumber() : QString();
}

} // namespace

// The call text is filled once, with the number of the park active at construction.
ActivityDetailsPopupContent::ActivityDetailsPopupContent(QQuickItem *parent)
    : QQuickItem(parent),
      _callText(Text::fill(localized("ACTIVITY_CALL"), {{"[PHONENUMBER]", parkPhoneNumber()}}))
{
    // Visibility also follows the ancestors, so this sees the guest leave the section too.
    connect(this, &QQuickItem::visibleChanged, this, [this] { followStage(window() != nullptr); });
}

void ActivityDetailsPopupContent::setData(const ActivityData &activity)
{
    setAndNotify(this, _data, activity, &ActivityDetailsPopupContent::dataChanged);
}

QString ActivityDetailsPopupContent::page() const
{
    // Follows _pageShown, so the one pageShownChanged signal serves both properties, and unloading
    // empties the page.
    return _pageShown ? ActivitiesManager::getFormatedHTMLDescriptionForItem(_data) : QString();
}

bool ActivityDetailsPopupContent::canCall()
{
    return PhoneUtils::isCallSupported();
}

bool ActivityDetailsPopupContent::hasPhoneNumber()
{
    // A number made up of blanks alone counts as none.
    return !parkPhoneNumber().trimmed().isEmpty();
}

bool ActivityDetailsPopupContent::hasServiceLine()
{
    const ParkData *park = ParkManager::getInstance().activePark();
    return park && park->hasServiceLine();
}

void ActivityDetailsPopupContent::loadContent()
{
    // Guards the menu switch below: it is turned off once per showing and back on once in
    // unloadContent().
    if (_pageShown)
        return;
    if (QM::isPhone())
        CustomCalloutButton::setCallOutButtonsEnabled(false);
    _videoViewer = std::make_unique<NativeVideoViewer>();
    // Set before the signal, because listeners read page() in response to it.
    _pageShown = true;
    emit pageShownChanged();
}

void ActivityDetailsPopupContent::unloadContent()
{
    if (!_pageShown)
        return;
    _pageShown = false;
    if (QM::isPhone())
        CustomCalloutButton::setCallOutButtonsEnabled(true);
    emit pageShownChanged();
}

bool ActivityDetailsPopupContent::goBackWhenPossible()
{
    unloadContent();
    return true;
}

void ActivityDetailsPopupContent::playVideo()
{
    // The viewer exists from the first loadContent() on, so before that a request does nothing.
    if (_videoViewer && hasVideo())
        _videoViewer->openVideoWithURL(QMConstants::QMVideoStreamURL() + _data.video, {});
}

void ActivityDetailsPopupContent::callPark()
{
    PhoneUtils::call(parkPhoneNumber());
}

void ActivityDetailsPopupContent::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The new window comes with the change itself and is null when the item leaves its scene.
    if (change == ItemSceneChange)
        followStage(value.window != nullptr);
}

void ActivityDetailsPopupContent::followStage(bool onStage)
{
    // Being in a window is not enough: a hidden item, or one under a hidden ancestor, unloads its
    // page.
    if (onStage && isVisible())
        loadContent();
    else
        unloadContent();
}
