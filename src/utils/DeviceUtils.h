#pragma once

#include "platform/Singleton.h"

/// Names the device the way the servers know it.
class DeviceUtils : public QObject, public Singleton<DeviceUtils> {
    Q_OBJECT
public:
    static constexpr auto IOS = "iOS";
    static constexpr auto ANDROID = "android";
    static constexpr auto BLACKBERRY = "blackberry";
    static constexpr auto UNKNOWN = "unknown";

    /// One of the four names above.
    static QString currentDeviceManufacturer();
    static bool isIOS() { return currentDeviceManufacturer() == IOS; }
    static bool isAndroid() { return currentDeviceManufacturer() == ANDROID; }
    static bool isApple();
    /// "phone" or "tablet".
    static QString currentDeviceType();

    /// The Android product name once it has been read, else the system's OS text.
    static QString deviceOS();
    static void getAndroidDeviceInfo();

private:
    friend Singleton;
    DeviceUtils() = default;

    QString _productName;
};
