/*
 * Scales raw supply values in double and hands each result to one helper, which rounds it and
 * refuses what an int cannot hold.
 */
#include "SupplyUnits.h"

#include <cmath>
#include <limits>

namespace platform::power {

namespace {

std::optional<int> roundedToInt(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double rounded = std::round(value);
    // The check must come before the cast: converting a double outside int's range is undefined
    // behaviour.
    if (rounded < static_cast<double>(std::numeric_limits<int>::min())
        || rounded > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

}

std::optional<int> milliFromMicro(std::int64_t micro)
{
    return roundedToInt(static_cast<double>(micro) / 1000.0);
}

std::optional<int> milliampsFromMicrowatts(std::int64_t microwatts, std::int64_t microvolts)
{
    if (microvolts <= 0)
        return std::nullopt;
    // 30000000 µWh at 11100000 µV is 2.7027 Ah; times 1000 and rounded, 2703 mAh.
    return roundedToInt(static_cast<double>(microwatts) / static_cast<double>(microvolts) * 1000.0);
}

std::optional<int> wholeDegreesFromTenths(std::int64_t tenths)
{
    return roundedToInt(static_cast<double>(tenths) / 10.0);
}

}
