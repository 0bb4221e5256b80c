#pragma once

// What `quorvane-sim springboard` is asked to do: which device folder, the
// simulated battery from the start and its scripted changes, the device's
// lock settings, when to unlock and lock, which screenshots to take and
// how long to run, all on the simulated clock. Everything here has been
// checked; the simulation takes it as is.

#include "platform/power/SimulatedBattery.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace sim {

struct ScriptedBattery {
    double atSeconds { 0 };
    platform::power::SimulatedBatteryValue battery;
    friend bool operator==(const ScriptedBattery&, const ScriptedBattery&) = default;
};

struct ScriptedScreenshot {
    double atSeconds { 0 };
    std::filesystem::path png;
    friend bool operator==(const ScriptedScreenshot&, const ScriptedScreenshot&) = default;
};

struct SpringBoardSimOptions {
    // A device folder to run in as it is; none for a fresh copy of the build's.
    std::optional<std::filesystem::path> root;
    platform::power::SimulatedBatteryValue battery { platform::power::BatteryState::Unplugged, 0.5f };
    // Both lists in time order; at one moment, in the order given.
    std::vector<ScriptedBattery> batteryChanges;
    std::vector<ScriptedScreenshot> screenshots;
    std::optional<double> unlockAt;
    std::optional<double> lockAt;
    bool passcodeLocked { false };
    bool batteryViewHidden { false };
    bool launchApplications { true };
    // The moment the run ends; at or after every scripted one.
    double untilSeconds { 1 };
};

}
