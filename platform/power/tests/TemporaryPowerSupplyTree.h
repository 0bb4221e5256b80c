#pragma once

// A power-supply tree in a fresh temporary folder, removed afterwards.
// Attributes go either into one uevent (as the kernel writes it) or into one
// file each; a test mixes both to show the fallback.

#include "platform/power/PowerSupplyTree.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform::power::testing {

using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

class TemporaryPowerSupplyTree {
public:
    TemporaryPowerSupplyTree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "power-tree-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(supplyFolder());
    }
    ~TemporaryPowerSupplyTree()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TemporaryPowerSupplyTree(const TemporaryPowerSupplyTree&) = delete;
    TemporaryPowerSupplyTree& operator=(const TemporaryPowerSupplyTree&) = delete;

    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }
    [[nodiscard]] std::filesystem::path supplyFolder() const { return m_root / "sys/class/power_supply"; }
    [[nodiscard]] PowerSupplyTree tree() const { return PowerSupplyTree(m_root); }
    [[nodiscard]] BatteryReading read() const { return tree().read(); }

    void files(std::string_view supply, Attributes attributes) const
    {
        for (auto [name, value] : attributes)
            write(std::string(supply) + "/" + std::string(name), std::string(value) + "\n");
    }

    void uevent(std::string_view supply, Attributes attributes) const
    {
        std::string contents = "POWER_SUPPLY_NAME=" + std::string(supply) + "\n";
        for (auto [name, value] : attributes) {
            std::string key(name);
            for (auto& character : key)
                character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
            contents += "POWER_SUPPLY_" + key + "=" + std::string(value) + "\n";
        }
        write(std::string(supply) + "/uevent", contents);
    }

    // Writes a file below the supply folder, making its folder as needed.
    void write(const std::filesystem::path& relative, std::string_view contents) const
    {
        auto file = supplyFolder() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << contents;
    }

private:
    std::filesystem::path m_root;
};

}
