/*
 * Reads a power-supply folder once and prints the reading as text. The command parses its words,
 * settles on a folder and checks that it exists before reading, so a wrong path is reported as a
 * usage error and not as a list of unknowns. Formatting is kept apart from reading, so it works on
 * any reading.
 */
#include "BatteryCommand.h"

#include "Arguments.h"
#include "CommandResult.h"

#include "platform/power/PowerSupplyTree.h"
#include "platform/power/SimulatedBattery.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

namespace sim {

namespace {

constexpr std::string_view verb = "battery";
constexpr std::string_view hostSupplyFolder = "/sys/class/power_supply";
// The count is left at its default, Once, so a second --power-supply is refused.
constexpr std::array<OptionSpec, 1> specs { { { "--power-supply" } } };

std::string orUnknown(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : "unknown";
}

std::string orUnknown(const std::optional<std::string>& value)
{
    return value ? *value : "unknown";
}

}

std::string formatBatteryReading(const platform::power::BatteryReading& reading)
{
    char level[32];
    // Six decimals in every case: a level of 0.95 prints as "0.950000". State and level are not
    // optional in the reading, so they have no "unknown" fallback here.
    std::snprintf(level, sizeof level, "%.6f", static_cast<double>(reading.level));
    std::string text;
    auto line = [&](std::string_view name, const std::string& value) {
        text.append(name).append(": ").append(value).append("\n");
    };
    line("state", platform::power::batteryStateName(reading.state));
    line("level", level);
    line("status", orUnknown(reading.status));
    line("charge_mAh", orUnknown(reading.chargeMilliampHours));
    line("full_mAh", orUnknown(reading.fullMilliampHours));
    line("design_mAh", orUnknown(reading.designMilliampHours));
    line("voltage_mV", orUnknown(reading.voltageMillivolts));
    line("temperature_C", orUnknown(reading.temperatureCelsius));
    line("cycle_count", orUnknown(reading.cycleCount));
    line("current_mA", orUnknown(reading.currentMilliamps));
    return text;
}

int runBatteryCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err)
{
    auto options = parseOptions(verb, words, specs);
    if (!options.ok())
        return reportUsageError(err, options.error());
    // The default applies only when the option is absent. "--power-supply=" gives an empty path,
    // which the folder check refuses.
    std::filesystem::path folder = options.value().value("--power-supply").value_or(std::string(hostSupplyFolder));

    std::error_code error;
    // With the error-code overload, a path that cannot be examined yields false and is refused
    // like a missing one, without an exception.
    if (!std::filesystem::is_directory(folder, error))
        return reportUsageError(err, std::string(verb) + ": no power-supply folder at '" + folder.string() + "'");
    out << formatBatteryReading(platform::power::PowerSupplyTree::atSupplyFolder(folder).read());
    return exitSuccess;
}

}
