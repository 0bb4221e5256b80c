#pragma once

// One system battery of the power-supply tree and what its attributes mean:
// its own level, its state given the adapters, and its details. Values are
// read lazily and once (see SupplyAttributes), so asking twice costs nothing.

#include "BatteryReading.h"
#include "SupplyAttributes.h"

#include <optional>
#include <string>

namespace platform::power {

// Whether the mains or USB adapters say anything about the battery's power.
enum class AdapterPresence {
    None,
    Offline,
    Online,
};

// A pair of stored amounts in the kernel's own unit (µWh or µAh).
struct StoredAmount {
    double now { 0 };
    double full { 0 };
};

class BatterySupply {
public:
    explicit BatterySupply(SupplyAttributes attributes);

    // Capacity first, then charge or energy now ÷ full; -1 when unknown.
    [[nodiscard]] float level();
    [[nodiscard]] std::optional<StoredAmount> energy();
    [[nodiscard]] std::optional<StoredAmount> charge();
    [[nodiscard]] BatteryState state(AdapterPresence adapters);
    [[nodiscard]] std::optional<std::string> status() { return m_attributes.text("status"); }

    // False for a battery that vanished or whose files all fail.
    [[nodiscard]] bool tellsAnything();

    // Status, charges, voltage, temperature, cycles and current, with the
    // current's sign following the given state.
    void fillDetails(BatteryReading& reading, BatteryState state);

private:
    [[nodiscard]] std::optional<std::int64_t> nonNegative(std::string_view name);
    [[nodiscard]] std::optional<StoredAmount> storedAmount(std::string_view nowName, std::string_view fullName);
    [[nodiscard]] std::optional<std::int64_t> designVoltage();
    [[nodiscard]] std::optional<int> milliampHours(std::string_view chargeName, std::string_view energyName);
    [[nodiscard]] std::optional<int> currentMilliamps(BatteryState state);

    SupplyAttributes m_attributes;
};

}
