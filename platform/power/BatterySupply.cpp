/*
 * Turns the raw attributes of one battery into a level, a state and details. Small readers reject
 * values that make no sense, and the public methods build on them with fallbacks, so a missing
 * attribute leads to the next source or to an unknown result. State leans on the level only when
 * the status text does not settle it. Details take the state as an argument, because it decides
 * the sign of the current.
 */
#include "BatterySupply.h"

#include "SupplyUnits.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace platform::power {

namespace {

// With an adapter online and no status, a battery this full is taken as
// topped up rather than charging.
constexpr float nearlyFullLevel = 0.9f;

// Guesses from the adapters alone when the status text is no help. The level counts only with an
// adapter online: 0.95 gives Full, 0.5 gives Charging.
BatteryState stateWithoutStatus(float level, AdapterPresence adapters)
{
    switch (adapters) {
    case AdapterPresence::None:
        return BatteryState::Unknown;
    case AdapterPresence::Offline:
        return BatteryState::Unplugged;
    case AdapterPresence::Online:
        if (level < 0)
            return BatteryState::Unknown;
        return level >= nearlyFullLevel ? BatteryState::Full : BatteryState::Charging;
    }
    return BatteryState::Unknown;
}

}

BatterySupply::BatterySupply(SupplyAttributes attributes)
    : m_attributes(std::move(attributes))
{
}

// A negative number is treated like a missing one, so callers have a single failure to handle.
std::optional<std::int64_t> BatterySupply::nonNegative(std::string_view name)
{
    auto value = m_attributes.integer(name);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

std::optional<StoredAmount> BatterySupply::storedAmount(std::string_view nowName, std::string_view fullName)
{
    auto now = nonNegative(nowName);
    if (!now)
        return std::nullopt;
    // A full amount of 0 is refused because callers divide by it.
    auto full = nonNegative(fullName);
    if (!full || *full == 0)
        return std::nullopt;
    return StoredAmount { static_cast<double>(*now), static_cast<double>(*full) };
}

std::optional<StoredAmount> BatterySupply::energy()
{
    return storedAmount("energy_now", "energy_full");
}

std::optional<StoredAmount> BatterySupply::charge()
{
    return storedAmount("charge_now", "charge_full");
}

float BatterySupply::level()
{
    // Readings above 100 are capped, so 104 gives 1.0. A missing or negative capacity falls
    // through to the stored amounts.
    if (auto capacity = nonNegative("capacity"))
        return static_cast<float>(std::min<std::int64_t>(*capacity, 100)) / 100.0f;
    auto amount = charge();
    if (!amount)
        amount = energy();
    if (!amount)
        return -1.0f;
    return static_cast<float>(std::min(amount->now / amount->full, 1.0));
}

BatteryState BatterySupply::state(AdapterPresence adapters)
{
    auto text = status();
    if (text == "Charging")
        return BatteryState::Charging;
    if (text == "Full")
        return BatteryState::Full;
    if (text == "Discharging")
        return BatteryState::Unplugged;
    // An online adapter with charging stopped is reported as Full, whatever the level.
    if (text == "Not charging")
        return adapters == AdapterPresence::Online ? BatteryState::Full : BatteryState::Unplugged;
    // Missing, "Unknown" or a text no driver should write.
    return stateWithoutStatus(level(), adapters);
}

bool BatterySupply::tellsAnything()
{
    return status().has_value() || level() >= 0;
}

// Zero counts as missing here, because the result is used as a divisor when energy is converted to
// charge.
std::optional<std::int64_t> BatterySupply::designVoltage()
{
    auto voltage = m_attributes.integer("voltage_min_design");
    if (!voltage || *voltage <= 0)
        voltage = m_attributes.integer("voltage_now");
    if (!voltage || *voltage <= 0)
        return std::nullopt;
    return voltage;
}

// Prefers the charge attribute; otherwise it divides energy by voltage, as 50 Wh at 10 V is 5 Ah.
// Without a usable voltage the result stays unknown.
std::optional<int> BatterySupply::milliampHours(std::string_view chargeName, std::string_view energyName)
{
    if (auto microampHours = nonNegative(chargeName))
        return milliFromMicro(*microampHours);
    auto microwattHours = nonNegative(energyName);
    auto voltage = microwattHours ? designVoltage() : std::nullopt;
    if (!voltage)
        return std::nullopt;
    return milliampsFromMicrowatts(*microwattHours, *voltage);
}

std::optional<int> BatterySupply::currentMilliamps(BatteryState state)
{
    std::optional<int> milliamps;
    if (auto microamps = m_attributes.integer("current_now")) {
        milliamps = milliFromMicro(*microamps);
    } else if (auto microwatts = m_attributes.integer("power_now")) {
        // Power is a momentary value, so the present voltage comes first and the design voltage is
        // only the fallback.
        auto voltage = m_attributes.integer("voltage_now");
        if (!voltage || *voltage <= 0)
            voltage = designVoltage();
        if (voltage)
            milliamps = milliampsFromMicrowatts(*microwatts, *voltage);
    }
    // Drivers disagree on the sign; the details want into the battery as positive.
    if (!milliamps || *milliamps == std::numeric_limits<int>::min())
        return std::nullopt;
    // Taking abs first makes the driver's sign irrelevant: -1500 becomes 1500 while charging and
    // stays -1500 when unplugged. The smallest int was turned away above because abs cannot
    // represent its positive. Other states keep the driver's sign.
    if (state == BatteryState::Charging)
        return std::abs(*milliamps);
    if (state == BatteryState::Unplugged)
        return -std::abs(*milliamps);
    return milliamps;
}

void BatterySupply::fillDetails(BatteryReading& reading, BatteryState state)
{
    reading.status = status();
    reading.chargeMilliampHours = milliampHours("charge_now", "energy_now");
    reading.fullMilliampHours = milliampHours("charge_full", "energy_full");
    reading.designMilliampHours = milliampHours("charge_full_design", "energy_full_design");
    if (auto voltage = nonNegative("voltage_now"))
        reading.voltageMillivolts = milliFromMicro(*voltage);
    // Read without the non-negative check, since a temperature may be below zero.
    if (auto tenths = m_attributes.integer("temp"))
        reading.temperatureCelsius = wholeDegreesFromTenths(*tenths);
    // The upper bound keeps the 64-bit count from being cut by the cast to int.
    if (auto cycles = m_attributes.integer("cycle_count"); cycles && *cycles > 0 && *cycles <= std::numeric_limits<int>::max())
        reading.cycleCount = static_cast<int>(*cycles);
    reading.currentMilliamps = currentMilliamps(state);
}

}
