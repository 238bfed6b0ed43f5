/*
 * Keeps the selected tab, the history of left tabs and the food flag in step with the main
 * navigator. A tab change first passes mainTabBarIndexChanging(), which may cancel it, and then
 * mainTabBarIndexChanged(), which records the tab that was left. goBackWhenPossible() takes tabs
 * from the end of that history and uses _skipHistory to keep its own change out of it.
 */
#include "views/QMMainTabBarView.h"

#include "core/QM.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/push/PushMessagingManager.h"
#include "managers/qmshop/QMShopManager.h"
#include "nativeExtensions/ViewerInFront.h"
#include "platform/Properties.h"

namespace {
const Logger logger("QMMainTabBarView");
}

void QMMainTabBarView::initialize()
{
    // The connections below and navigateToIndex() use this pointer unchecked, so the layout must
    // contain a child with this object name.
    _mainNavigator = findChild<TabbedViewNavigator *>("mainNavigator");
    connect(_mainNavigator, &TabbedViewNavigator::changing, this, &QMMainTabBarView::mainTabBarIndexChanging);
    connect(_mainNavigator, &TabbedViewNavigator::change, this, &QMMainTabBarView::mainTabBarIndexChanged);
    connect(&QM::getMain(), &QM::deactivate, this, &QMMainTabBarView::appDeactivateHandler);
    followFoodContent();
}

void QMMainTabBarView::followFoodContent()
{
    // The park's details may arrive before or after this screen is built.
    const ParkData *park = ParkManager::getInstance().activePark();
    if (!park)
        return;
    // This slot is also the signal's receiver and connects again on each run; the unique
    // connection keeps the calls from multiplying.
    connect(park, &ParkData::foodSupplierChanged, this, &QMMainTabBarView::followFoodContent,
            Qt::UniqueConnection);
    setAndNotify(this, _hasFoodContent, park->hasFoodContent(), &QMMainTabBarView::hasFoodContentChanged);
}

void QMMainTabBarView::navigateToIndex(int index)
{
    _mainNavigator->setSelectedIndex(index);
}

bool QMMainTabBarView::goBackWhenPossible()
{
    // False tells the caller that no earlier tab is left to return to.
    if (_history.isEmpty())
        return false;
    const int index = _history.takeLast();
    logger.debug("goBackWhenPossible, back to history index: {0}", index);
    // Going back to the tab that is still selected brings no change that would clear the flag.
    _skipHistory = index != _mainNavigator->selectedIndex();
    navigateToIndex(index);
    return true;
}

void QMMainTabBarView::mainTabBarIndexChanging(IndexChangeEvent *event)
{
    // The shop has a tab index but is never selected: its change is cancelled and the shop opened
    // instead. Open popups hold the current tab.
    event->cancelled = PopupManager::hasOpenPopups() || event->newIndex == TABBARINDEX_SHOP;
    if (event->newIndex == TABBARINDEX_SHOP)
        QMShopManager::getInstance().openQuillmereShop();
}

void QMMainTabBarView::mainTabBarIndexChanged(const IndexChangeEvent &event)
{
    logger.debug("mainTabBarIndexChanged");
    // The exchange comes first so that the flag is cleared by whichever change arrives. With
    // history [0, 2] and tab 3 selected, going back leaves [0] and selects 2; 3 is not added. A
    // negative old index means no tab was left.
    if (std::exchange(_skipHistory, false) || event.oldIndex < 0 || _history.endsWith(event.oldIndex))
        return;
    logger.debug("mainTabBarIndexChanged, adding index to history: {0}", event.oldIndex);
    _history << event.oldIndex;
    // An eleventh entry pushes out the oldest.
    if (_history.size() > MAX_HISTORY)
        _history.removeFirst();
}

void QMMainTabBarView::appDeactivateHandler()
{
    if (!isActive())
        return;
    logger.debug("appDeactivateHandler");
    PushMessagingManager::getInstance().setAppOnForeground(false);
    // A viewer of the app's own has not sent it to the background: Back after it walks the same tabs.
    if (!ViewerInFront::getInstance().hasDeactivatedApp())
        clearHistory();
}
