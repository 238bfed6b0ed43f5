#include "nativeExtensions/ViewerInFront.h"

#include "core/QM.h"
#include "nativeExtensions/NativeBridge.h"

bool ViewerInFront::showWith(NativeBridge &bridge, const std::function<bool()> &open)
{
    const bool shownBefore = std::exchange(_shown, true);
    if (!open()) {
        _shown = shownBefore;
        return false;
    }
    const auto hidden = [this] { _shown = false; };
    if (NativeBridge::isIOSCall()) {
        // The bridge's owner may let it go as it closes, before this hears of it.
        connect(&bridge, &NativeBridge::ModalViewClosed, this, hidden, Qt::SingleShotConnection);
        connect(&bridge, &QObject::destroyed, this, hidden, Qt::SingleShotConnection);
    } else {
        connect(&QM::getMain(), &QM::activate, this, hidden, Qt::SingleShotConnection);
    }
    return true;
}
