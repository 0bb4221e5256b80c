/*
 * Monitoring goes on before the read, since UIDevice reports -1 without it.
 */
#include "UIDeviceBattery.h"

namespace Battery {

double batteryLevelInPercentage(platform::UIDevice& device)
{
    device.setBatteryMonitoringEnabled(true);
    return static_cast<double>(percentOf(device.batteryLevel()));
}

}
