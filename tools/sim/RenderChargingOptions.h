#pragma once

// What `quorvane-sim render charging` is asked to draw: which build of the
// charging display, the simulated battery from the start and its changes on
// the simulated clock, the screen size, the moment to draw and the picture
// to write. Everything here has been checked; the renderer takes it as is.

#include "platform/power/SimulatedBattery.h"
#include "platform/quartzcore/Geometry.h"

#include <filesystem>
#include <vector>

namespace sim {

enum class ChargingDisplayBuild {
    App, // the app's charging panel
    Addon, // the add-on's lock-screen overlay
};

// The simulated battery turns to `battery` at `atSeconds` on the clock.
struct BatteryChange {
    double atSeconds { 0 };
    platform::power::SimulatedBatteryValue battery;
    friend bool operator==(const BatteryChange&, const BatteryChange&) = default;
};

struct RenderChargingOptions {
    ChargingDisplayBuild build { ChargingDisplayBuild::App };
    // The battery as the display is made, at 0 s.
    platform::power::SimulatedBatteryValue battery { platform::power::BatteryState::Unknown, -1 };
    // In time order; of two at the same moment the later given wins.
    std::vector<BatteryChange> changes;
    // In points; by default the build's own (app 320 x 200, addon 320 x 568).
    platform::CGSize size;
    // The moment drawn, in seconds on the simulated clock.
    double atSeconds { 0 };
    std::filesystem::path out;
};

[[nodiscard]] platform::CGSize defaultScreenSize(ChargingDisplayBuild);

}
