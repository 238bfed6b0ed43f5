/*
 * Obtains a push token from the platform, registers or unregisters it with the content server, and
 * routes arriving notifications to the news section and the tabs. `updateToken` leads either
 * through `init` and `tokenHandler` or straight to `registerToken`, and the two outcome handlers
 * report the result to `GPSManager`. `_requests` marks that an outcome is still wanted;
 * `dropPendingOutcomes` destroys it and ends the token timer and the wait for the network along
 * with it.
 */
#include "managers/push/PushMessagingManager.h"

#include "core/MainTabs.h"
#include "core/QMConstants.h"
#include "managers/LanguageManager.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "managers/gps/GPSManager.h"
#include "managers/news/NewsFeedManager.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/InputLimits.h"
#include "platform/Logger.h"
#include "platform/PushService.h"
#include "utils/DeviceUtils.h"

#include <QScopeGuard>

namespace {
const Logger logger("PushMessagingManager");
}

void PushMessagingManager::updateToken()
{
    logger.debug("Update token");
    // An existing object is kept, so that requests already under way still report.
    if (!_requests)
        _requests = std::make_unique<QObject>();
    if (_token.isEmpty())
        init();
    else
        registerToken();
}

void PushMessagingManager::init()
{
    PushService &push = Device::current().pushService();
    // `exchange` sets the flag and returns its old value, so the signals are connected on the
    // first call only. Connecting again would run each handler twice for one token or
    // notification.
    if (!std::exchange(_subscribed, true)) {
        connect(&push, &PushService::tokenDelivered, this, &PushMessagingManager::tokenHandler);
        // A refusal takes the path of a token, as an empty one, which `registerToken` then reports
        // as a failure.
        connect(&push, &PushService::registrationRefused, this, [this] { tokenHandler({}); });
        connect(&push, &PushService::notificationReceived, this, &PushMessagingManager::notificationHandler);
        connect(&push, &PushService::statusReported, this, [] { logger.debug("statusHandler"); });
    }
    // This branch returns before the timer starts, so no timeout ends the wait for a token on
    // Apple devices.
    if (DeviceUtils::isApple()) {
        push.subscribeRemoteNotifier();
        return;
    }
    // Without a token after 5000 ms the failure is reported. The timeout leaves `_requests` alone,
    // so a token that comes later is still registered.
    _tokenRequestTimer.startOnce(_tokenRequestTimeoutInMS, [this] { onTokenRequestTimeOut(); });
    if (_token.isEmpty()) {
        push.registerWithProject(QMConstants::GCMProjectId);
        push.keepAwake();
    }
}

void PushMessagingManager::tokenHandler(const QString &token)
{
    // The token is the device's address for messages: it stays out of the log.
    logger.debug(DeviceUtils::isApple() ? "tokenHandler: {0}" : "GCMTokenHandler: {0}",
                 token.isEmpty() ? "refused" : "token delivered");
    _token = token;
    // A token can arrive after the registration was dropped. It stays in `_token`, so the next
    // `updateToken` skips `init`, but nothing is sent now.
    if (_requests)
        registerToken();
}

void PushMessagingManager::registerToken()
{
    ConnectivityManager &connectivity = ConnectivityManager::getInstance();
    if (!connectivity.hasInternetAccess()) {
        logger.info("Could not register token, no internet connectivity available, will attempt to register "
                    "once available");
        tokenRegistrationErrorHandler();
        // Tested after the error handler has run: if `_requests` is gone by then, no retry is
        // armed. A connection that already waits is kept, so one status change starts one retry.
        if (!_waitingForNetwork && _requests)
            _waitingForNetwork =
                connect(&connectivity, &ConnectivityManager::networkStatusChanged, this, [this] {
                    // Released before the retry: when the network is still missing,
                    // `registerToken` finds the member empty and can connect anew.
                    disconnect(std::exchange(_waitingForNetwork, {}));
                    logger.debug("onNetworkStatusChange");
                    registerToken();
                });
        return;
    }
    // From here on the outcome comes from the server or from the missing token, so the timeout
    // must not report a second one.
    _tokenRequestTimer.stop();
    if (_token.isEmpty()) {
        logger.info("Could not register token, no token available");
        tokenRegistrationErrorHandler();
        return;
    }
    const QString url = QMConstants::PushMessagingRegistrationURL();
    logger.debug("registerToken, registering token for pushmessaging URL: {0}", url);
    send(url, {{"parkId", QString::number(GPSManager::getInstance().getPark())},
               {"language", LanguageManager::getInstance().currentLocaleToLanguageForFeed()},
               {"token", _token},
               {"device", DeviceUtils::currentDeviceManufacturer()}});
}

void PushMessagingManager::unregisterToken()
{
    // `send` needs this object as its context, also when no `updateToken` came before.
    if (!_requests)
        _requests = std::make_unique<QObject>();
    if (_token.isEmpty()) {
        logger.debug("unregisterToken, no token was registered");
        tokenRegistrationCompleteHandler();
        return;
    }
    send(QMConstants::PushMessagingUnregistrationURL(), {{"token", _token}});
}

void PushMessagingManager::send(const QString &url, const FormFields &fields)
{
    // With `_requests` as the context, resetting it silences the reply although the manager itself
    // lives on.
    Http::send({.url = url, .form = fields}, _requests.get(), [this](const HttpReply &reply) {
        if (reply.ok())
            tokenRegistrationCompleteHandler();
        else
            tokenRegistrationErrorHandler();
    });
}

void PushMessagingManager::dropPendingOutcomes()
{
    _requests.reset();
    _tokenRequestTimer.stop();
    // An empty connection stays behind, so that the next attempt made offline can arm a new retry.
    disconnect(std::exchange(_waitingForNetwork, {}));
}

void PushMessagingManager::tokenRegistrationCompleteHandler()
{
    logger.debug("tokenRegistrationCompleteHandler");
    GPSManager::getInstance().onRegistrationCompleteCallBack();
    // The flag holds for one outcome: success clears it too, and later failures are silent until
    // it is set again.
    _showAlertOnConnectionError = false;
}

void PushMessagingManager::tokenRegistrationErrorHandler()
{
    logger.debug("tokenRegistrationErrorHandler");
    if (_showAlertOnConnectionError)
        GPSManager::getInstance().onTokenRegistrationError();
    else
        GPSManager::getInstance().onSilentTokenRegistrationError();
    // Cleared after the call, so a value set from within the callback does not survive.
    _showAlertOnConnectionError = false;
}

void PushMessagingManager::onTokenRequestTimeOut()
{
    _tokenRequestTimer.stop();
    tokenRegistrationErrorHandler();
}

void PushMessagingManager::notificationHandler(const QVariant &parameters)
{
    if (DeviceUtils::isApple()) {
        logger.debug("notificationHandler");
        const QVariant data = parameters.toMap().value("parameters");
        // Anything but a string becomes an invalid variant, which is then handled as a
        // notification without data.
        processPushMessageData(data.typeId() == QMetaType::QString ? data : QVariant());
        return;
    }
    logger.debug("GCMNotificationHandler");
    Device::current().pushService().playNotificationSound();
    processPushMessageData(parameters.isValid() ? QVariant(parameters.toString()) : QVariant());
}

void PushMessagingManager::processPushMessageData(const QVariant &data)
{
    logger.debug("processPushMessage Data");
    // Whatever it holds, a notification that arrived finds the app in the foreground afterwards: one that
    // is dropped must not leave the next one, shown in the foreground, to switch tabs.
    const auto inForeground = qScopeGuard([this] { _appOnForeground = true; });
    const QString text = data.toString();
    if (!data.isValid() || text.isEmpty() || text == "<null>") {
        logger.debug(" - No Data");
        return;
    }
    // Checked before the text is logged and split, so that an oversized payload costs neither.
    if (text.size() > InputLimits::MaxPushPayloadLength) {
        logger.warn("processPushMessage Data, a payload of {0} characters is longer than {1}; it is ignored.",
                    text.size(), InputLimits::MaxPushPayloadLength);
        return;
    }
    logger.debug("data: {0}", text);
    const QStringList fields = text.split('_');
    // `split` gives at least one field, so the first can be read unchecked. As an example,
    // "2_x_17" stores 17 as the news message and asks for tab 2, while "2" alone only asks for the
    // tab. A leading -1 skips both.
    if (Text::toNumber(fields[0]) != -1) {
        if (fields.size() >= 3) {
            // A blank field means message 0. Text that is no number gives NaN, which compares
            // equal to no index.
            _storedItemIndex =
                fields[2].trimmed().isEmpty() ? 0 : Text::toNumber(fields[2]).value_or(qQNaN());
            NewsFeedManager::getInstance().setStoredItemIndex(_storedItemIndex);
        }
        const int tab = Text::toInt(fields[0]).value_or(0);
        MainTabs *tabs = MainTabs::active();
        // The tab number comes from the payload, so it is bounded before it serves as an index.
        // `_appOnForeground` still has its value from before this notification, as the guard sets
        // it only on leaving the method.
        if (!_appOnForeground && tabs && tab >= MainTabs::TABBARINDEX_HOME
            && tab <= MainTabs::TABBARINDEX_SHOP)
            tabs->navigateToIndex(tab);
    }
}
