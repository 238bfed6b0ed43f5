#pragma once

#include <QSize>
#include <QString>

#include <algorithm>
#include <array>

/// A kind of phone or tablet that can be simulated.
struct DeviceModel {
    const char *name;
    /// As it is first held, at 160 dpi.
    QSize size;
    const char *manufacturer;
    const char *os;
    /// Android only.
    const char *productName = nullptr;

    bool isAndroid() const { return productName != nullptr; }

    /// Null for an unknown name.
    static const DeviceModel *named(const QString &name);
};

inline constexpr std::array DeviceModels{
    DeviceModel{"android-phone", {360, 720}, "Android Linux", "Linux 5.15.0", "Simulated Phone"},
    DeviceModel{"iphone", {375, 667}, "Apple iOS", "iPhone OS 15.8 iPhone10,4"},
    DeviceModel{"android-tablet", {1280, 800}, "Android Linux", "Linux 5.15.0", "Simulated Tablet"},
    DeviceModel{"ipad", {1024, 768}, "Apple iOS", "iPhone OS 15.8 iPad6,11"},
};

inline const DeviceModel *DeviceModel::named(const QString &name)
{
    const auto found =
        std::ranges::find_if(DeviceModels, [&name](const DeviceModel &model) { return name == model.name; });
    return found == DeviceModels.end() ? nullptr : &*found;
}
