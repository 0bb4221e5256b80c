#pragma once

// A test fixture for code that runs on the device: a fresh main run loop on
// a virtual clock at 0, a temporary device folder set as this process's
// device root, and its simulated battery, which a test changes as a charger
// would. Battery monitoring starts off, as in a new process.

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/RunLoop.h"
#include "platform/power/SimulatedBattery.h"
#include "platform/uikit/UIDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::testing {

class DeviceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-device-XXXXXX").string();
        m_deviceRoot = ::mkdtemp(pattern.data());
        RunLoop::resetMainForTesting();
        UIDevice::currentDevice().resetForTesting();
        setDeviceRoot(m_deviceRoot);
        setBattery(UIDeviceBatteryStateUnplugged, 0.5f);
    }

    void TearDown() override
    {
        UIDevice::currentDevice().resetForTesting();
        RunLoop::resetMainForTesting();
        std::error_code ignored;
        std::filesystem::remove_all(m_deviceRoot, ignored);
    }

    // Writes the simulated battery without telling anyone: what a process
    // finds when it starts.
    void setBattery(UIDeviceBatteryState state, float level)
    {
        power::writeSimulatedBattery(m_deviceRoot, { static_cast<power::BatteryState>(state), level });
    }

    // A charger plugged in or pulled: the battery changes and the platform
    // hears of it at once, as from the kernel's uevent.
    void changeBattery(UIDeviceBatteryState state, float level)
    {
        setBattery(state, level);
        UIDevice::currentDevice().batterySourceDidChange();
    }

    static RunLoop& loop() { return RunLoop::main(); }
    static double now() { return RunLoop::main().clock().now(); }
    [[nodiscard]] const std::filesystem::path& deviceRoot() const { return m_deviceRoot; }

private:
    std::filesystem::path m_deviceRoot;
};

}
