/*
 * Fills the settings menu at construction, then sets the action bar's default contents once the
 * layout is complete. The left button either calls the screen's own back step or selects the home
 * tab, depending on the mode.
 */
#include "views/QMBaseView.h"

#include "core/MainTabs.h"
#include "platform/Properties.h"
#include "ui/TabbedViewNavigator.h"
#include "views/SettingsOptions.h"

QMBaseView::QMBaseView(QQuickItem *parent) : View(parent)
{
    _settingsRows.setRows(SettingsOptions::rows());
}

void QMBaseView::componentComplete()
{
    View::componentComplete();
    setDefaultNavigationContent("NavigationButton");
    setDefaultActionContent("SettingsMenu");
}

void QMBaseView::setActionBarButtonMode(ActionBarButtonMode mode)
{
    setAndNotify(this, _actionBarButtonMode, mode, &QMBaseView::actionBarButtonChanged);
}

void QMBaseView::buttonClickHandler()
{
    if (_actionBarButtonMode == ActionBarButtonModeBack)
        handleCustomBackAction();
    else if (TabbedViewNavigator *tabs = navigator().parentNavigator())
        tabs->setSelectedIndex(MainTabs::TABBARINDEX_HOME);
}

void QMBaseView::handleSettingSelected(int index)
{
    SettingsOptions::choose(index);
}
