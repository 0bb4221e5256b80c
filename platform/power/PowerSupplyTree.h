#pragma once

// Where battery facts come from: a folder laid out like Linux's power-supply
// tree, root/sys/class/power_supply/<supply>/{uevent,type,status,...}. The
// root "/" is the host's own tree; a device folder may carry a simulated one.
//
// Every read() lists and reads the tree afresh and keeps nothing, so any
// number of readers on any threads may share one tree object.

#include "BatteryReading.h"

#include <filesystem>

namespace platform::power {

class PowerSupplyTree {
public:
    explicit PowerSupplyTree(const std::filesystem::path& root);

    [[nodiscard]] static PowerSupplyTree host();
    // The device folder's simulated battery when it has one, else the host's.
    [[nodiscard]] static PowerSupplyTree forDeviceRoot(const std::filesystem::path& deviceRoot);
    // A folder laid out like /sys/class/power_supply itself, given directly.
    [[nodiscard]] static PowerSupplyTree atSupplyFolder(const std::filesystem::path& supplyFolder);

    // The system batteries' combined level and state and the first battery's
    // details. No battery: state unknown and level -1.
    [[nodiscard]] BatteryReading read() const;

    [[nodiscard]] const std::filesystem::path& supplyFolder() const { return m_supplyFolder; }
    // True for the kernel's own tree under /sys, whose changes come as uevents.
    [[nodiscard]] bool isHostTree() const { return m_isHostTree; }

private:
    std::filesystem::path m_supplyFolder;
    bool m_isHostTree { false };
};

}
