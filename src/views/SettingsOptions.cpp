/*
 * Describes the settings menu in one table that serves both its display and its actions. rows()
 * turns the entries into menu rows in table order, and choose() runs the action at the same
 * position. The actions that leave the park share leaveParkFor(), which clears away popups and the
 * active park before it replaces the screens.
 */
#include "views/SettingsOptions.h"

#include "core/QM.h"
#include "managers/FirstRunManager.h"
#include "managers/about/AboutManager.h"
#include "managers/gps/GPSManager.h"
#include "managers/loading/ParkLoadingManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "utils/graphics/QMBaseViewIconGraphics.h"

#include <array>

namespace {

void leaveParkFor(const QString &screen, const QVariantMap &data = {})
{
    // A window that leaves the menu usable belongs to the park, and would stay above the start screens.
    PopupManager::closeAllPopups();
    ParkManager::getInstance().closeActivePark();
    // The menu may belong to a phone popup, which lies on top of the main screen.
    QM::getMain().navigator().replaceAll(screen, data, Transition::SlideRight);
}

void changeLanguage()
{
    leaveParkFor("LanguageSelectionView");
}

void changePark()
{
    // The park is already closed at this point, so the selection screen is told to hide its back
    // button.
    leaveParkFor("ParkSelectionView", {{"hideBackButton", true}});
}

void offerRefresh()
{
    CustomPopupWindow *confirm =
        PopupManager::createAlert(localized("SETTINGS_OPTION_REFRESH"), localized("SETTINGS_REFRESH_WARNING"),
                                  PopupManagerAlertMode::ModeConfirm);
    // With the popup as context, the connection ends when the popup is deleted. The handler leaves
    // the park before it clears the cached data, so the active park is closed by then.
    QObject::connect(confirm, &CustomPopupWindow::alertAccepted, confirm, [] {
        changeLanguage();
        ParkLoadingManager::getInstance().clearAllCacheData();
    });
}

// Plain function pointers keep the table constexpr; lambdas fit in only while they capture
// nothing.
struct Option {
    const char *key;
    QUrl (*icon)();
    void (*action)();
};

using Icons = QMBaseViewIconGraphics;

// The order is the contract between rows() and choose(): index 1 shows the park row and runs
// changePark(). Moving an entry moves both together.
constexpr std::array Options{
    Option{"SETTINGS_OPTION_LANG", Icons::langIcon, changeLanguage},
    Option{"SETTINGS_OPTION_PARK", Icons::parkIcon, changePark},
    Option{"SETTINGS_OPTION_REFRESH", Icons::refreshIcon, offerRefresh},
    Option{"SETTINGS_OPTION_INFO", Icons::infoIcon,
           [] { FirstRunManager::getInstance().showFirstRunWindow(true); }},
    Option{"SETTINGS_OPTION_ABOUT", Icons::aboutIcon, [] { AboutManager::getInstance().showAboutWindow(); }},
    Option{"SETTINGS_OPTION_MESSAGES", Icons::settingsIcon, [] { GPSManager::getInstance().showGPSInfo(); }},
};

} // namespace

QList<MenuRow> SettingsOptions::rows()
{
    QList<MenuRow> rows;
    // The icon function is called here, not in the table, so addresses are resolved when the rows
    // are built.
    for (const Option &option : Options)
        rows << MenuRow::forKey(option.key, option.icon());
    return rows;
}

void SettingsOptions::choose(int index)
{
    // at() checks the range: an index outside the table, a negative one included, throws
    // std::out_of_range.
    Options.at(index).action();
}
