/*
 * Handles the device's Back and Menu keys through one handler registered with the root input
 * filter. Its result tells whether the key was dealt with; false leaves Back to the device's
 * default action.
 */
#include "app/DeviceKeys.h"

#include "core/QM.h"
#include "managers/loading/ParkLoadingManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "ui/RootInputFilter.h"
#include "views/QMMainTabBarView.h"

namespace {

const Logger &logger()
{
    return QM::getMainLogger();
}

bool goBack()
{
    logger().debug("keyDownHandler, Back button pressed");
    if (PopupManager::hasOpenPopups()) {
        logger().info(
            "keyDownHandler, can't use back action while there is an open popup. Allowing the device's "
            "default action.");
        return false;
    }

    ViewNavigator &top = QM::getMain().navigator();
    const auto *main = qobject_cast<QMMainTabBarView *>(top.activeView());
    // Outside the tab bar view there is no section, and only the top navigator counts.
    ViewNavigator *section = main ? main->mainNavigator().selectedNavigator() : nullptr;
    // A screen that is on its way out has had its step.
    if (top.isChangePending() || (section && section->isChangePending()))
        return true;

    // The inner screen is asked before the one around it, so Back undoes the most recent step
    // first. Missing candidates are skipped, as dynamic_cast turns null into null.
    for (View *candidate : {section ? section->activeView() : nullptr, top.activeView()}) {
        auto *view = dynamic_cast<IViewCanGoBack *>(candidate);
        if (view && view->goBackWhenPossible()) {
            logger().info("keyDownHandler, called go back on view: {0}.", candidate->objectName());
            return true;
        }
    }
    return false;
}

void goHome()
{
    logger().debug("keyDownHandler, Menu button pressed");
    MainTabs *tabs = MainTabs::active();
    // The tabs alone are not enough: the home page also needs an open park whose data has finished
    // loading.
    if (!tabs || !ParkManager::getInstance().activePark()
        || ParkLoadingManager::getInstance().isLoadingData()) {
        logger().warn("keyDownHandler, can't open menu. No park has been opened or (fully) loaded.");
        return;
    }
    logger().info("keyDownHandler, returning to park menu page.");
    tabs->navigateToIndex(MainTabs::TABBARINDEX_HOME);
}

bool appKeyDownHandler(int key)
{
    // The codes of letters and digits would spell out what the guest types.
    if (key >= Qt::Key_Escape)
        logger().debug("keyDownHandler, keyCode: {0}", key);

    if (key == Qt::Key_Back)
        return goBack();
    if (key == Qt::Key_Menu)
        goHome();
    // Menu counts as handled even when goHome() declined to navigate.
    return key == Qt::Key_Menu;
}

} // namespace

DeviceKeys::DeviceKeys()
{
    RootInputFilter::getInstance().addKeyHandler(this, RootInputFilter::Priority::Normal, appKeyDownHandler);
}
