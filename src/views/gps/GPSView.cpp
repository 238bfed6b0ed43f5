#include "views/gps/GPSView.h"

#include "managers/gps/GPSManager.h"
#include "managers/push/PushMessagingManager.h"
#include "platform/LocalizedStrings.h"

GPSView::GPSView(QQuickItem *parent) : QQuickItem(parent)
{
    // A change of language closes the windows of the park, this one with them, so the texts are read once.
    _options.setRows({
        {"usegps", MESSAGING_STATUS_ONPARK, localized("PUSH_OPTION_ONPARK")},
        {"usecurrentlocation", MESSAGING_STATUS_ALWAYS, localized("PUSH_OPTION_ALWAYS")},
        {"dontuselocationservices", MESSAGING_STATUS_NEVER, localized("PUSH_OPTION_NEVER")},
        {"usetestlocation", MESSAGING_STATUS_TEST, localized("PUSH_OPTION_TEST")},
    });
}

GPSPanel *GPSView::panel()
{
    return &GPSManager::getInstance().panel();
}

void GPSView::optionPressed(int option)
{
    PushMessagingManager::getInstance().setShowAlertOnConnectionError(true);
    GPSManager &manager = GPSManager::getInstance();
    if (option != manager.storedOption())
        manager.requestSettingChange(option);
}

void GPSView::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        shown();
}

void GPSView::shown()
{
    GPSManager &manager = GPSManager::getInstance();
    switch (manager.storedOption()) {
    case MESSAGING_STATUS_NEVER:
        manager.panel().disabledSettings();
        break;
    case MESSAGING_STATUS_ONPARK:
        manager.panel().gpsEnabledSettings(manager.getPark(), manager.getParkName());
        break;
    case MESSAGING_STATUS_ALWAYS:
        // The open park is taken again; a change that is still under way is left to finish.
        if (!manager.isChangeUnderWay()) {
            manager.setRequestedOption(MESSAGING_STATUS_ALWAYS);
            manager.useSelectedPark();
            manager.turnOff();
        }
        break;
    default:
        break;
    }
}
