/*
 * Marks a native viewer as the cause of the app's deactivation on Android.
 */
#include "nativeExtensions/ViewerInFront.h"

#include "core/QM.h"
#include "nativeExtensions/NativeBridge.h"

bool ViewerInFront::showWith(const std::function<bool()> &open)
{
    if (!NativeBridge::isAndroidCall())
        return open();
    const bool before = std::exchange(_activityInFront, true);
    if (!open()) {
        // A viewer that was already in front still counts after this one fails.
        _activityInFront = before;
        return false;
    }
    connect(
        &QM::getMain(), &QM::activate, this, [this] { _activityInFront = false; }, Qt::SingleShotConnection);
    return true;
}
