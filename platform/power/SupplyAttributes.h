#pragma once

// The attributes of one power supply (one folder of the power-supply tree).
// The supply's uevent file is read once, up front, and gives most values in
// one go (POWER_SUPPLY_STATUS=Charging is the attribute "status"); a value
// the uevent lacks is read from its own file the first time it is asked for.
// Each value is read at most once, so one reading sees one consistent state.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::power {

class SupplyAttributes {
public:
    explicit SupplyAttributes(const std::filesystem::path& folder);

    // Attribute names are the file names: "type", "status", "energy_now".
    [[nodiscard]] std::optional<std::string> text(std::string_view name);
    [[nodiscard]] std::optional<std::int64_t> integer(std::string_view name);

private:
    void readUevent();

    // The folder's path with a final '/', to which a file name is appended:
    // a std::filesystem join would split the whole path again for each file.
    std::string m_filePrefix;
    // Empty for a value that is known to be unknown, so it is not read again.
    std::map<std::string, std::optional<std::string>, std::less<>> m_values;
};

}
