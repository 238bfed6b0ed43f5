/*
 * Collects the navigators among its children and keeps the selected one visible. A selection is at
 * first only proposed; the polish step before the next frame lets listeners of `changing` cancel
 * it, then swaps the visible navigator and announces the change. Showing and hiding a navigator
 * makes it put its screen on the stage or take it off, and its signal brings the tab bar's
 * visibility up to date.
 */
#include "ui/TabbedViewNavigator.h"

#include "platform/Layouts.h"
#include "platform/Properties.h"
#include "ui/TapHold.h"

void TabbedViewNavigator::componentComplete()
{
    QQuickItem::componentComplete();
    for (QQuickItem *child : childItems()) {
        if (auto *navigator = qobject_cast<ViewNavigator *>(child)) {
            _navigators << navigator;
            // A hidden navigator commits nothing, so a tab builds its first screen only once it is
            // selected.
            navigator->setVisible(false);
            fillParent(*navigator);
            connect(navigator, &ViewNavigator::activeViewChanged, this,
                    &TabbedViewNavigator::followActiveView);
        }
    }
    emit tabsChanged();
    setSelectedIndex(0);
}

void TabbedViewNavigator::setSelectedIndex(int index)
{
    if (!navigatorAt(index))
        return;
    _proposedIndex = index;
    _marker.setRunning(true);
    polish();
}

void TabbedViewNavigator::tapTab(int index)
{
    emit tabTapped(index);
    setSelectedIndex(index);
}

View *TabbedViewNavigator::activeView() const
{
    return selectedNavigator() ? selectedNavigator()->activeView() : nullptr;
}

void TabbedViewNavigator::updatePolish()
{
    _marker.setRunning(false);
    // Takes the proposal out, so that a later polish without one finds equal indexes and stops.
    // With tab 0 shown, calls for 2 and then 1 give one event, from 0 to 1.
    IndexChangeEvent event{_selectedIndex, std::exchange(_proposedIndex, {}).value_or(_selectedIndex)};
    if (event.newIndex == event.oldIndex)
        return;

    emit changing(&event);
    if (event.cancelled) {
        if (selectedNavigator())
            return;
        // Some tab has to show: the first selection cannot be refused.
        event.newIndex = 0;
    }

    if (ViewNavigator *old = selectedNavigator())
        old->setVisible(false);
    _selectedIndex = event.newIndex;
    TapHold::begin();
    selectedNavigator()->setVisible(true);
    emit selectedIndexChanged();
    emit change(event);
}

void TabbedViewNavigator::followActiveView()
{
    const View *view = activeView();
    // A tab being hidden reports that it has no screen; the last value then stands until the new
    // tab shows one.
    if (!view)
        return;
    // The same screen can become active many times, and must not be connected again each time.
    connect(view, &View::tabBarVisibleChanged, this, &TabbedViewNavigator::followActiveView,
            Qt::UniqueConnection);
    setAndNotify(this, _tabBarVisible, view->isTabBarVisible(), &TabbedViewNavigator::tabBarVisibleChanged);
}
