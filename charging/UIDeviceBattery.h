#pragma once

// UIDevice(Battery): the battery level as a percentage.

#include "platform/uikit/UIDevice.h"

namespace Battery {

// Switches battery monitoring on, on every call, and gives the level times
// 100, multiplied in single precision: the level 0.2 gives exactly 20, 0.3
// gives 30.0000019, the unknown level -1 gives -100.
[[nodiscard]] double batteryLevelInPercentage(platform::UIDevice&);

// The same single-precision product, for the state line's trickle test.
[[nodiscard]] inline float percentOf(float level) { return level * 100.0f; }

}
