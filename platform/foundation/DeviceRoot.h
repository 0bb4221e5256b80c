#pragma once

// The device folder this process runs in: a folder laid out like the phone
// (Applications/, Library/, System/, var/, and optionally a simulated
// battery under sys/class/power_supply). Absolute device paths such as a
// private framework's resolve inside it. It is $QUORVANE_DEVICE_ROOT when
// set, else the working directory, which is how SpringBoard and the apps it
// starts are run.

#include <filesystem>
#include <string_view>

namespace platform {

[[nodiscard]] std::filesystem::path deviceRoot();
// Tests and the simulator point the process at another folder.
void setDeviceRoot(const std::filesystem::path&);
// "/System/Library/..." inside the device folder.
[[nodiscard]] std::filesystem::path devicePath(std::string_view absoluteDevicePath);

}
