/*
 * Passes calls to a native extension and turns its status events into a Qt signal. A subclass
 * names the extension, and `show` wraps `call` for viewers that cover the app.
 */
#include "nativeExtensions/NativeBridge.h"

#include "nativeExtensions/ViewerInFront.h"
#include "platform/Device.h"
#include "platform/Logger.h"
#include "utils/DeviceUtils.h"

namespace {
const Logger logger("NativeBridge");
}

NativeBridge::NativeBridge(const char *extension, QString unsupportedMessage)
    : _context(Device::current().createExtensionContext(extension)),
      _unsupportedMessage(std::move(unsupportedMessage))
{
    // Without a context there is nothing to listen to, and `call` then logs the message and
    // answers false.
    if (!_context)
        return;
    connect(_context.get(), &ExtensionContext::status, this,
            [this](const QString &code, const QString &level) {
                logger.debug("status, code: '{0}', level: '{1}'", code, level);
                if (level == ExtensionContext::ModalViewClosedLevel)
                    emit ModalViewClosed();
            });
}

bool NativeBridge::isIOSCall()
{
    return DeviceUtils::isIOS();
}

bool NativeBridge::isAndroidCall()
{
    return DeviceUtils::isAndroid();
}

bool NativeBridge::call(const QString &function, const QStringList &arguments)
{
    if (!isNativeCallSupported() || !_context) {
        logger.debug(_unsupportedMessage);
        return false;
    }
    const QVariant answer = _context->call(function, arguments);
    // The type is tested first because `toBool` alone would also turn the number 1 or the text
    // "true" into true.
    return answer.typeId() == QMetaType::Bool && answer.toBool();
}

bool NativeBridge::show(const QString &function, const QStringList &arguments)
{
    return ViewerInFront::getInstance().showWith([&] { return call(function, arguments); });
}
