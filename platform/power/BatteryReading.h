#pragma once

// What the power-supply tree says about the device's batteries at one moment.
// Level and state are what the phone's device object reports; the details
// feed the battery-details framework and the `battery` command. Every detail
// is unknown (empty) when the tree does not tell it, never a made-up zero.

#include <optional>
#include <string>

namespace platform::power {

// The same numbers as the phone's battery state.
enum class BatteryState : int {
    Unknown = 0,
    Unplugged = 1,
    Charging = 2,
    Full = 3,
};

struct BatteryReading {
    BatteryState state { BatteryState::Unknown };
    // Charge as a fraction from 0.0 to 1.0, or -1.0 when unknown.
    float level { -1.0f };

    // The battery's own status text ("Charging", "Not charging", ...).
    std::optional<std::string> status;
    std::optional<int> chargeMilliampHours;
    std::optional<int> fullMilliampHours;
    std::optional<int> designMilliampHours;
    std::optional<int> voltageMillivolts;
    // Whole degrees, rounded to the nearest (halves away from zero).
    std::optional<int> temperatureCelsius;
    // Only when above 0: drivers write 0 when they do not count.
    std::optional<int> cycleCount;
    // Positive while charging, negative while discharging.
    std::optional<int> currentMilliamps;

    friend bool operator==(const BatteryReading&, const BatteryReading&) = default;
};

}
