#pragma once

// Writes a device folder's simulated battery: one battery, BAT0, and for
// every state but unknown one adapter, AC, laid out as the kernel lays out
// its power-supply tree, so the reader and the watcher see it as they would
// see a real one. The level goes in as energy now and full, which keeps any
// fraction exact; -1 leaves both out, so the level reads unknown.
//
// Files are replaced whole (written beside and renamed), so a reader never
// sees half a uevent.

#include "BatteryReading.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::power {

struct SimulatedBatteryValue {
    BatteryState state;
    float level;
};

// "charging:0.95", "unplugged:0.5", "full:1", "unknown:-1"; null when malformed
// or the level is outside 0..1 and not -1.
[[nodiscard]] std::optional<SimulatedBatteryValue> parseSimulatedBattery(std::string_view text);
[[nodiscard]] std::optional<BatteryState> parseBatteryState(std::string_view name);
[[nodiscard]] const char* batteryStateName(BatteryState);

void writeSimulatedBattery(const std::filesystem::path& deviceRoot, SimulatedBatteryValue);

}
