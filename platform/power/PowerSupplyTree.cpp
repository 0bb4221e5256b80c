#include "PowerSupplyTree.h"

#include "BatteryCombination.h"
#include "BatterySupply.h"
#include "SupplyAttributes.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <system_error>
#include <vector>

namespace platform::power {

namespace {

const std::filesystem::path supplySubfolder = "sys/class/power_supply";

bool isAdapterType(std::string_view type)
{
    return type == "Mains" || type.starts_with("USB") || type == "Wireless";
}

// A peripheral's battery (a mouse, a game pad) has scope Device; a battery
// marked absent is an empty bay.
bool isSystemBattery(SupplyAttributes& attributes)
{
    if (attributes.text("scope") == "Device")
        return false;
    return attributes.integer("present") != 0;
}

std::vector<std::string> sortedSupplyNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Plain readdir: the tree is listed on every read, and the library's
    // directory iterator spends two more system calls on each listing.
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return names;
    while (const dirent* entry = ::readdir(directory)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(directory);
    // BAT0 before BAT1, whatever order the folder lists them in.
    std::sort(names.begin(), names.end());
    return names;
}

bool startsWithSys(const std::filesystem::path& folder)
{
    std::error_code error;
    auto resolved = std::filesystem::weakly_canonical(folder, error);
    if (error)
        resolved = folder.lexically_normal();
    auto part = resolved.begin();
    return part != resolved.end() && *part == "/" && ++part != resolved.end() && *part == "sys";
}

}

PowerSupplyTree::PowerSupplyTree(const std::filesystem::path& root)
    : m_supplyFolder(root / supplySubfolder)
    , m_isHostTree(startsWithSys(m_supplyFolder))
{
}

PowerSupplyTree PowerSupplyTree::host()
{
    return PowerSupplyTree("/");
}

PowerSupplyTree PowerSupplyTree::forDeviceRoot(const std::filesystem::path& deviceRoot)
{
    std::error_code error;
    if (std::filesystem::is_directory(deviceRoot / supplySubfolder, error))
        return PowerSupplyTree(deviceRoot);
    return host();
}

PowerSupplyTree PowerSupplyTree::atSupplyFolder(const std::filesystem::path& supplyFolder)
{
    PowerSupplyTree tree(supplyFolder);
    tree.m_supplyFolder = supplyFolder;
    tree.m_isHostTree = startsWithSys(supplyFolder);
    return tree;
}

BatteryReading PowerSupplyTree::read() const
{
    std::vector<BatterySupply> batteries;
    auto adapters = AdapterPresence::None;
    for (const auto& name : sortedSupplyNames(m_supplyFolder)) {
        SupplyAttributes attributes(m_supplyFolder / name);
        auto type = attributes.text("type");
        if (!type)
            continue;
        if (*type == "Battery") {
            if (isSystemBattery(attributes))
                batteries.emplace_back(std::move(attributes));
        } else if (isAdapterType(*type)) {
            // Kernel ABI: 1 is online, 2 online and programmable.
            auto online = attributes.integer("online");
            if (online && *online >= 1)
                adapters = AdapterPresence::Online;
            else if (adapters == AdapterPresence::None)
                adapters = AdapterPresence::Offline;
        }
    }

    // A battery that vanished after the listing tells nothing; it must not
    // turn the others' state into "unplugged" or hide their details.
    std::erase_if(batteries, [](BatterySupply& battery) { return !battery.tellsAnything(); });

    BatteryReading reading;
    if (batteries.empty())
        return reading;
    std::vector<BatteryState> states;
    for (auto& battery : batteries)
        states.push_back(battery.state(adapters));
    reading.state = combinedState(states);
    reading.level = combinedLevel(batteries);
    batteries.front().fillDetails(reading, states.front());
    return reading;
}

}
