/*
 * Picks the row of DensityClasses for the device's dpi.
 */
#include "platform/Density.h"

#include "platform/Device.h"

const Density &Density::forDpi(int deviceDpi)
{
    const Density *found = &DensityClasses.front();
    // Thresholds ascend, so the last one reached wins: 420 dpi gives xxhdpi, scale 3.
    for (const Density &density : DensityClasses) {
        if (deviceDpi >= density.lowestDeviceDpi)
            found = &density;
    }
    return *found;
}

const Density &Density::current()
{
    return forDpi(Device::current().dpi());
}
