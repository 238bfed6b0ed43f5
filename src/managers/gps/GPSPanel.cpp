#include "managers/gps/GPSPanel.h"

#include "managers/gps/MessagingOption.h"
#include "platform/LocalizedStrings.h"

namespace {

QString atParkText(const QString &parkName)
{
    return localized("PUSH_GPS_AT_PARK") + ": " + parkName;
}

} // namespace

GPSPanel::GPSPanel() : _parkText(localized("PUSH_GPS_PENDING")) {}

void GPSPanel::disabledSettings()
{
    mark(MESSAGING_STATUS_NEVER, localized("PUSH_NO_MESSAGES"));
}

void GPSPanel::gpsEnabledSettings(int park, const QString &parkName)
{
    const QString text = park > 0    ? atParkText(parkName)
                         : park == 0 ? localized("PUSH_GPS_NOT_AT_PARK")
                                     : localized("PUSH_GPS_NOT_SURE");
    mark(MESSAGING_STATUS_ONPARK, text);
}

void GPSPanel::notAvailableSettings(const QString &parkName)
{
    mark(MESSAGING_STATUS_ALWAYS, atParkText(parkName));
}

void GPSPanel::testSettings()
{
    mark(MESSAGING_STATUS_TEST, "Listening for Test Park (16)");
}

void GPSPanel::reportFetchGPS()
{
    disableAllOptions();
    setParkText(localized("PUSH_GETTING_GPS"));
}

void GPSPanel::setParkText(const QString &text)
{
    _parkText = text;
    emit changed();
}

void GPSPanel::setFix(double longitude, double latitude, double hAcc, double vAcc)
{
    _longitude = longitude;
    _latitude = latitude;
    _hAcc = hAcc;
    _vAcc = vAcc;
    emit changed();
}

void GPSPanel::mark(int option, const QString &text)
{
    _checkedOption = option;
    setParkText(text);
}

void GPSPanel::setOptionsEnabled(bool enabled)
{
    _optionsEnabled = enabled;
    emit changed();
}
