/*
 * Creates the extension where the device supports one, then initialises it, logs in and connects
 * the listener in one pass, which has no effect until create has made the extension.
 */
#include "managers/SocialMediaManager.h"

#include "core/QMConstants.h"
#include "platform/Device.h"
#include "platform/Logger.h"

namespace {
const Logger logger("SocialMediaManager");
}

bool SocialMediaManager::isSupported()
{
    return Device::current().hasSocialNetwork();
}

void SocialMediaManager::create()
{
    if (!_extension && isSupported())
        _extension = Device::current().createSocialNetwork();
}

void SocialMediaManager::initFacebook(QObject *context, const Listener &listener)
{
    if (_initialized || !_extension)
        return;
    // Set only once an extension exists, so a call that came before create does not use up the one
    // initialisation.
    _initialized = true;
    _extension->initialize(QMConstants::FacebookAppId);
    authenticate();
    initListeners(context, listener);
}

void SocialMediaManager::authenticate()
{
    if (_extension && !_extension->isLoggedIn())
        _extension->login(Permissions);
}

void SocialMediaManager::initListeners(QObject *context, const Listener &listener)
{
    if (_extension)
        connect(_extension.get(), &SocialNetwork::eventOccurred, context, listener);
}

void SocialMediaManager::removeListeners(QObject *context)
{
    if (!_extension)
        return;
    // The null signal and slot match every connection from the extension to this context; other
    // contexts keep theirs.
    if (!disconnect(_extension.get(), nullptr, context, nullptr))
        logger.debug("removeListeners, the extension has no listeners attached for that function");
}
