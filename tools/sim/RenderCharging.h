#pragma once

// Draws the charging display as the options ask and writes the picture;
// returns the process's exit status.

#include "RenderChargingOptions.h"

namespace sim {

[[nodiscard]] int runRenderCharging(const RenderChargingOptions&);

}
