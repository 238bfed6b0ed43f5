#include "core/QM.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Layouts.h"

namespace {

const Logger logger("QM");

InterfaceMode modeForScreen()
{
    const qreal smallerSide = std::min(QM::getWidth(), QM::getHeight());
    return smallerSide >= ApplicationInterfaceConstants::MIN_DEVICE_WIDTH_TABLET() ? InterfaceMode::Tablet
                                                                                   : InterfaceMode::Phone;
}

} // namespace

QM::QM()
    : _interfaceMode(modeForScreen()), _navigator(new ViewNavigator(&Device::current().stage())),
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
