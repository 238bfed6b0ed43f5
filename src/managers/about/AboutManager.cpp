/*
 * Opens the about text as a pushed view on phones and as a popup of limited width elsewhere.
 */
#include "managers/about/AboutManager.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Layouts.h"

using Sizes = ApplicationInterfaceConstants;

namespace {
const Logger logger("AboutManager");
}

void AboutManager::showAboutWindow()
{
    logger.debug("showAboutWindow");
    if (QM::isPhone()) {
        QM::getMain().navigator().pushView("AboutContentView");
        return;
    }
    // The popup shrinks on narrow screens: with a set width of 600, a padding of 40 and a screen
    // of 500, it becomes 460 wide.
    const qreal width =
        std::min(Sizes::PopupWidthAboutWindow(), QM::getWidth() - Sizes::PopupPaddingFirstRun());
    PopupManager::createPopup({.title = "", .width = width, .height = Sizes::PopupHeightAboutWindow()})
        ->setContent(createLayoutItem("AboutContent", nullptr));
}
