/*
 * Parses a state and level given as text and writes them as a small power-supply tree that a
 * reader can treat like a real one. The battery goes into BAT0 and a matching mains adapter into
 * AC, each as a single uevent file. Files are replaced by renaming, so a reader sees the old or
 * the new contents.
 */
#include "SimulatedBattery.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

namespace platform::power {

namespace {

// Any positive size would do for the level, since readers divide now by full.
constexpr long long fullEnergyMicrowattHours = 10'000'000;

const char* statusText(BatteryState state)
{
    switch (state) {
    case BatteryState::Charging:
        return "Charging";
    case BatteryState::Full:
        return "Full";
    case BatteryState::Unplugged:
        return "Discharging";
    case BatteryState::Unknown:
        break;
    }
    return "Unknown";
}

void replaceFile(const std::filesystem::path& path, const std::string& contents)
{
    auto temporary = std::filesystem::path(path).concat(".new");
    {
        // The inner scope closes the stream, and so flushes it, before the rename makes the file
        // visible under its final name.
        std::ofstream out(temporary, std::ios::trunc);
        out << contents;
    }
    std::filesystem::rename(temporary, path);
}

}

std::optional<BatteryState> parseBatteryState(std::string_view name)
{
    if (name == "unknown")
        return BatteryState::Unknown;
    if (name == "unplugged")
        return BatteryState::Unplugged;
    if (name == "charging")
        return BatteryState::Charging;
    if (name == "full")
        return BatteryState::Full;
    return std::nullopt;
}

const char* batteryStateName(BatteryState state)
{
    switch (state) {
    case BatteryState::Unplugged:
        return "unplugged";
    case BatteryState::Charging:
        return "charging";
    case BatteryState::Full:
        return "full";
    case BatteryState::Unknown:
        break;
    }
    return "unknown";
}

// Takes text such as charging:0.8. The number must fill the whole rest, so full:1.0x is refused.
// The finite check is needed because NaN would pass the range comparison below.
std::optional<SimulatedBatteryValue> parseSimulatedBattery(std::string_view text)
{
    auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    auto state = parseBatteryState(text.substr(0, colon));
    auto levelText = text.substr(colon + 1);
    float level = 0;
    auto [end, error] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    if (!state || error != std::errc() || end != levelText.data() + levelText.size() || !std::isfinite(level))
        return std::nullopt;
    if (level != -1.0f && (level < 0.0f || level > 1.0f))
        return std::nullopt;
    return SimulatedBatteryValue { *state, level };
}

void writeSimulatedBattery(const std::filesystem::path& deviceRoot, SimulatedBatteryValue value)
{
    auto supplies = deviceRoot / "sys/class/power_supply";
    std::filesystem::create_directories(supplies / "BAT0");

    std::string battery = "POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_PRESENT=1\n"
                          "POWER_SUPPLY_SCOPE=System\n";
    battery += std::string("POWER_SUPPLY_STATUS=") + statusText(value.state) + "\n";
    // An unknown level, -1, leaves the energy lines out, so the reader finds no amounts to compute
    // from.
    if (value.level >= 0) {
        // Rounding removes float noise: 0.8f widens to about 0.800000012, which gives 8000000.
        auto now = std::llround(static_cast<double>(value.level) * fullEnergyMicrowattHours);
        battery += "POWER_SUPPLY_ENERGY_FULL=" + std::to_string(fullEnergyMicrowattHours) + "\n";
        battery += "POWER_SUPPLY_ENERGY_NOW=" + std::to_string(now) + "\n";
    }
    replaceFile(supplies / "BAT0/uevent", battery);

    std::error_code ignored;
    // With an adapter present, the reader would guess a state from it. Removing AC lets Unknown
    // come back as Unknown.
    if (value.state == BatteryState::Unknown) {
        std::filesystem::remove_all(supplies / "AC", ignored);
        return;
    }
    std::filesystem::create_directories(supplies / "AC");
    bool online = value.state != BatteryState::Unplugged;
    replaceFile(supplies / "AC/uevent", std::string("POWER_SUPPLY_NAME=AC\nPOWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=") + (online ? "1" : "0") + "\n");
}

}
