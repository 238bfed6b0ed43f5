#include "core/QM.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Layouts.h"

namespace {
const Logger logger("QM");
}

QM::QM()
    : _navigator(new ViewNavigator(&Device::current().stage())),
      _popupLayer(new QQuickItem(&Device::current().stage()))
{
    fillParent(*_navigator);
    fillParent(*_popupLayer);

    Device &device = Device::current();
    connect(&device.stage(), &QQuickItem::widthChanged, this, &QM::stageSizeChanged);
    connect(&device.stage(), &QQuickItem::heightChanged, this, &QM::stageSizeChanged);
    connect(&device, &Device::activated, this, &QM::activate);
    connect(&device, &Device::deactivated, this, &QM::deactivate);
}

void QM::fixInterfaceMode()
{
    if (_interfaceMode)
        return;
    const qreal smallerSide = std::min(getWidth(), getHeight());
    _interfaceMode = smallerSide >= ApplicationInterfaceConstants::MIN_DEVICE_WIDTH_TABLET()
                         ? InterfaceMode::Tablet
                         : InterfaceMode::Phone;
    logger.info("Application interface mode: {0}",
                isPhone() ? ApplicationInterfaceConstants::INTERFACE_MODE_PHONE
                          : ApplicationInterfaceConstants::INTERFACE_MODE_TABLET);
}

const Logger &QM::getMainLogger()
{
    return logger;
}

QString QM::getAppVersion()
{
    return QM_VERSION;
}

qreal QM::getWidth()
{
    return Device::current().stage().width();
}

qreal QM::getHeight()
{
    return Device::current().stage().height();
}
