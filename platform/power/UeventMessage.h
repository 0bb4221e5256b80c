#pragma once

// A kernel uevent as the netlink socket delivers it: a header
// "change@/devices/.../power_supply/BAT0", then NUL-separated KEY=VALUE
// fields ("ACTION=change", "SUBSYSTEM=power_supply", ...).

#include <string_view>

namespace platform::power {

// True when the message is about a power supply; a plain scan of its
// fields, so a truncated or odd message is simply not one.
[[nodiscard]] bool isPowerSupplyUevent(std::string_view message);

}
