#pragma once

// Turning the kernel's units (µAh, µWh, µV, µA, µW, tenths of a degree) into
// the whole numbers the details show. A result that does not fit in an int
// is unknown, so an absurd driver value never wraps round into a plausible one.
// Every conversion rounds to the nearest whole number, halves away from zero.

#include <cstdint>
#include <optional>

namespace platform::power {

// µAh → mAh, µV → mV, µA → mA.
[[nodiscard]] std::optional<int> milliFromMicro(std::int64_t micro);

// µWh ÷ µV → mAh, and µW ÷ µV → mA: the same arithmetic. Unknown for a
// voltage that is not above zero.
[[nodiscard]] std::optional<int> milliampsFromMicrowatts(std::int64_t microwatts, std::int64_t microvolts);

// Tenths of a degree → whole degrees; -52 gives -5, -55 gives -6.
[[nodiscard]] std::optional<int> wholeDegreesFromTenths(std::int64_t tenths);

}
