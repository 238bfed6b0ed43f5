/*
 * Derives names from what `Device` reports; the OS text gives way to a product name once a
 * callback has stored one in the singleton.
 */
#include "utils/DeviceUtils.h"

#include "core/QM.h"
#include "platform/Device.h"

QString DeviceUtils::currentDeviceManufacturer()
{
    const QString manufacturer = Device::current().manufacturer();
    for (const char *name : {IOS, ANDROID, BLACKBERRY}) {
        // Case is ignored in the search, but the constant's own spelling is returned, so isIOS and
        // isAndroid can compare exactly. The first match in the list wins.
        if (manufacturer.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return UNKNOWN;
}

bool DeviceUtils::isApple()
{
    return !Device::current().os().contains("Linux");
}

QString DeviceUtils::currentDeviceType()
{
    return QM::isPhone() ? "phone" : "tablet";
}

QString DeviceUtils::deviceOS()
{
    const QString &productName = getInstance()._productName;
    return productName.isEmpty() ? Device::current().os() : productName;
}

void DeviceUtils::getAndroidDeviceInfo()
{
    Device::current().readProductName(&getInstance(),
                                      [](const QString &name) { getInstance()._productName = name; });
}
