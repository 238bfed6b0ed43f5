/*
 * Device::current() asks the current Runtime anew on each call.
 */
#include "platform/Device.h"

#include "platform/Runtime.h"

Device &Device::current()
{
    return Runtime::current().device();
}
