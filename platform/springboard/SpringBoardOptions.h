#pragma once

// How a SpringBoard host runs: in which device folder, on which clock,
// whether the device is passcode-locked, whether the lock screen's battery
// view shows, whether activating an app starts its program, and who hears
// of activations and launches.

#include "SpringBoardObserver.h"

#include <filesystem>
#include <vector>

namespace platform {

struct SpringBoardOptions {
    enum class Clock { Real, Virtual };

    std::filesystem::path deviceRoot;
    Clock clock { Clock::Real };
    bool passcodeLocked { false };
    bool batteryViewHidden { false };
    bool launchApplications { true };
    // Not owned; each must outlive the host.
    std::vector<SpringBoardObserver*> observers;
};

}
