#pragma once

// Several system batteries (a laptop's two packs) seen as one. A battery
// without a level is left out of the level, one without a known state out of
// the state, so it does not disturb what the others say.

#include "BatteryReading.h"
#include "BatterySupply.h"

#include <span>

namespace platform::power {

// One battery: its own level. Several: Σ now ÷ Σ full, in energy when all
// have energy, else in charge; when neither is possible, the mean level.
[[nodiscard]] float combinedLevel(std::span<BatterySupply> batteries);

// Any charging → charging; else any unplugged → unplugged; else full when
// every battery that knows its state is full.
[[nodiscard]] BatteryState combinedState(std::span<const BatteryState> states);

}
