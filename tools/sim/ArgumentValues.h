#pragma once

// The kinds of value the simulator's options take, each parsed in full or
// refused with what is wrong (the caller adds which option said it).

#include "Arguments.h"

#include "platform/power/SimulatedBattery.h"
#include "platform/quartzcore/Geometry.h"

#include <string_view>

namespace sim {

// Seconds on the simulated clock: a finite number, 0 or more ("2.5").
[[nodiscard]] Parsed<double> parseSeconds(std::string_view text);

// A screen size in points, "WxH", whole numbers from 1 to maxScreenSide.
inline constexpr int maxScreenSide = 4096;
[[nodiscard]] Parsed<platform::CGSize> parseScreenSize(std::string_view text);

// "STATE:LEVEL": STATE one of unknown, unplugged, charging, full; LEVEL from
// 0 to 1, or -1 when the level is unknown.
[[nodiscard]] Parsed<platform::power::SimulatedBatteryValue> parseBattery(std::string_view text);

}
