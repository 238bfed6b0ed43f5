/*
 * Decides by platform whether the device can place a call, and turns a number into a tel link for
 * the device to open. call() asks isCallSupported() first, so an unsupported device gets a warning
 * in the log and no link.
 */
#include "utils/PhoneUtils.h"

#include "core/QM.h"
#include "platform/Device.h"
#include "utils/DeviceUtils.h"

bool PhoneUtils::isCallSupported()
{
    const Logger &logger = QM::getMainLogger();
    const QString os = Device::current().os().toLower();
    logger.debug("isCallSupported, manufacturer: '{0}', os: '{1}'",
                 Device::current().manufacturer().toLower(), os);

    const auto answer = [&logger](bool supported, const char *platform) {
        logger.debug("Call is {0}supported on this device ({1}).", supported ? "" : "NOT ", platform);
        return supported;
    };
    // Every iOS text begins with "iPhone OS"; only a phone's also ends with an iPhone model.
    if (DeviceUtils::isIOS())
        return answer(os.lastIndexOf("iphone") > 0, "iOS");
    if (DeviceUtils::isAndroid())
        return answer(true, "Android");
    // Reached only when neither the iOS nor the Android check matched; here the manufacturer alone
    // decides.
    if (DeviceUtils::currentDeviceManufacturer() == DeviceUtils::BLACKBERRY)
        return answer(true, "Blackberry");
    return answer(false, "unknown type");
}

void PhoneUtils::call(const QString &number)
{
    if (!isCallSupported()) {
        QM::getMainLogger().warn("Calling is not available for current device.");
        return;
    }
    const QString link = (DeviceUtils::isIOS() ? "tel://" : "tel:") + QString(number).remove(' ');
    QM::getMainLogger().info("Trying to start call request with url: '{0}'", link);
    Device::current().openUrl(link);
}
