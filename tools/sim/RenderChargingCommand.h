#pragma once

// `quorvane-sim render charging`: its options, parsed and checked, then
// handed to runRenderCharging().

#include "Arguments.h"
#include "RenderChargingOptions.h"

#include <iosfwd>
#include <span>
#include <string>

namespace sim {

[[nodiscard]] Parsed<RenderChargingOptions> parseRenderChargingOptions(std::span<const std::string> words);

[[nodiscard]] int runRenderChargingCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err);

}
