#include "managers/MessageManager.h"

#include "core/QMConstants.h"
#include "managers/LanguageManager.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Device.h"
#include "platform/InputLimits.h"
#include "platform/Properties.h"
#include "platform/Text.h"
#include "utils/VersionUtils.h"

namespace {
const Logger logger("MessageManager");
}

MessageManager::MessageManager()
{
    logger.debug("MessageManager()");
    _timer.startRepeating(QMConstants::CheckEverySecondsForAppUpdate, [this] { checkForMessage(); });
}

void MessageManager::setFirstRun(bool firstRun)
{
    setAndNotify(this, _firstRun, firstRun, &MessageManager::firstRunChanged);
}

void MessageManager::checkForMessage()
{
    ConnectivityManager &connectivity = ConnectivityManager::getInstance();
    if (connectivity.hasInternetAccess())
        getServerMessage();
    else if (!_waitingForProbe)
        _waitingForProbe = connect(&connectivity, &ConnectivityManager::networkStatusChanged, this,
                                   &MessageManager::resumeAfterProbe);
}

void MessageManager::resumeAfterProbe()
{
    disconnect(std::exchange(_waitingForProbe, {}));
    if (ConnectivityManager::getInstance().hasInternetAccess())
        getServerMessage();
    else
        logger.debug("MessageManager() unable to connect to server a.t.m.");
}

void MessageManager::getServerMessage()
{
    if (_message) {
        notifyNewVersionAvailable();
        return;
    }
    const QString language = LanguageManager::getInstance().currentLocaleToAdvertisementLanguage().toLower();
    const QString url = Text::fill(QMConstants::MessageCheckURL(), {{"[LANGUAGE]", language}});
    logger.info("getServerMessage, requesting: {0}", url);
    Http::send({.url = url,
                .headers = {{"Authorization", QMConstants::ApiAccessToken}},
                .maxBodyInMemory = InputLimits::MaxAppMessageReplyBytes},
               this, [this](const HttpReply &reply) { handleReply(reply); });
}

void MessageManager::handleReply(const HttpReply &reply)
{
    if (!reply.ok()) {
        logger.info("getServerMessage, request failed: {0}", reply.error);
        return;
    }
    logger.info("getServerMessage, reply received.");
    const QString text = Text::decode(reply.body, reply.contentType);
    if (text.contains("ERROR") || !text.contains('_'))
        return;
    _message = {text.section('_', 0, 0), text.section('_', 1, 1)};
    notifyNewVersionAvailable();
}

void MessageManager::notifyNewVersionAvailable()
{
    // That includes the message's own confirm.
    if (PopupManager::hasOpenPopups())
        return;
    CustomPopupWindow *confirm =
        PopupManager::createAlert(_message->title, _message->text, PopupManagerAlertMode::ModeConfirm);
    connect(confirm, &CustomPopupWindow::alertAccepted, this,
            [] { Device::current().openUrl(VersionUtils::getAppstoreURLNew()); });
}
