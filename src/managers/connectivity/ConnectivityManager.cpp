/*
 * Sends a probe to one address and remembers whether its reply counts as internet access. The
 * first probe goes out from initialize(), and later ones follow the device's network changes, each
 * replacing a probe still running. While a probe is under way, hasInternetAccess() keeps giving
 * the previous answer.
 */
#include "managers/connectivity/ConnectivityManager.h"

#include "core/QMConstants.h"
#include "platform/Device.h"
#include "platform/Logger.h"

namespace {

const Logger logger("ConnectivityManager");

constexpr int FirstServerErrorStatus = 500;

} // namespace

ConnectivityManager::ConnectivityManager()
{
    logger.debug("ConnectivityManager");
}

void ConnectivityManager::initialize()
{
    // The flag is set in the same step that tests it, so a second call can't connect to
    // networkChanged twice and double the probes.
    if (std::exchange(_initialized, true)) {
        logger.info("Network Monitor was already intialized");
        return;
    }
    logger.info("initializing Network Monitor");
    connect(&Device::current(), &Device::networkChanged, this, [this] {
        logger.debug("onNetwork_ChangeHandler");
        start();
    });
    start();
}

bool ConnectivityManager::hasInternetAccess() const
{
    if (!_initialized)
        logger.info("Network Monitor was not intialized, connectivity was not determined... returning false");
    logger.info("Network Monitor has internet access: {0}", _internetAccess);
    return _internetAccess;
}

void ConnectivityManager::start()
{
    logger.debug("start");
    // The answer of an earlier probe would be about a network that is gone.
    stop();
    _probe = Http::send({.url = QMConstants::ProbeURL(), .acceptErrorStatus = true}, this,
                        [this](const HttpReply &reply) { onNetStatusChangeHandler(reply); });
}

void ConnectivityManager::stop()
{
    // A QPointer turns null once its object is destroyed, so this does nothing when no transfer is
    // left.
    delete _probe;
}

void ConnectivityManager::onNetStatusChangeHandler(const HttpReply &reply)
{
    logger.debug("onNetStatusChangeHandler");
    // A server that has no page at its root is reachable all the same.
    _internetAccess = reply.ok() && reply.status < FirstServerErrorStatus;
    logger.info("internet access: {0}", _internetAccess);
    emit networkStatusChanged(_internetAccess);
}
