#pragma once

// Reading one attribute file of a power supply. Sysfs files are small and
// may fail on read (EIO, ENODATA while a battery is being removed); every
// failure, an empty file and text that is not a number are "unknown".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::power {

// The whole file, or nothing when it cannot be opened or read.
[[nodiscard]] std::optional<std::string> readSupplyFile(const char* file);

// The text without surrounding white space (sysfs ends each value with a new line).
[[nodiscard]] std::string_view trimmedSupplyText(std::string_view text);

// A whole decimal number filling the trimmed text; nothing for garbage,
// an empty text or a number that does not fit in 64 bits.
[[nodiscard]] std::optional<std::int64_t> parseSupplyInteger(std::string_view text);

}
