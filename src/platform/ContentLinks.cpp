/*
 * openInSystem passes an address on only after mayLeave accepts it.
 */
#include "platform/ContentLinks.h"

#include "platform/Device.h"
#include "platform/Logger.h"
#include "platform/WebAddress.h"

namespace {
const Logger logger("ContentLinks");
}

bool ContentLinks::mayLeave(const QString &address)
{
    if (isWebAddress(address))
        return true;
    // The log line keeps the first 200 characters, however long the content made the address.
    logger.warn("'{0}' is not a web address; it is not opened.", address.left(200));
    return false;
}

void ContentLinks::openInSystem(const QString &address)
{
    if (mayLeave(address))
        Device::current().openUrl(address);
}
