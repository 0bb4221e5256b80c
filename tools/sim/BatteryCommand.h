#pragma once

// `quorvane-sim battery [--power-supply DIR]`: reads a power-supply tree
// once (the host's /sys/class/power_supply by default) and prints what it
// tells, one "name: value" line each, "unknown" for what it does not.

#include "platform/power/BatteryReading.h"

#include <iosfwd>
#include <span>
#include <string>

namespace sim {

[[nodiscard]] int runBatteryCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err);

// The lines the command prints for a reading, each ending in a newline.
[[nodiscard]] std::string formatBatteryReading(const platform::power::BatteryReading&);

}
