#pragma once

// The two builds of the charging display define the same classes, so one
// program cannot link both. The simulator opens the build it is asked for as
// a plugin, each exporting only this function.

#include "RenderChargingOptions.h"

#include <filesystem>

namespace sim {

// Makes the charging view in the device folder `deviceRoot` (already laid
// out and made the working directory), plays the battery changes on the
// virtual clock and writes the picture; the process's exit status.
using RenderChargingInPlugin = int (*)(const RenderChargingOptions&, const std::filesystem::path& deviceRoot);
inline constexpr const char* renderChargingSymbol = "quorvaneSimRenderCharging";

}
