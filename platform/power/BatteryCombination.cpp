/*
 * Merges the levels and states of several batteries into one of each. The level tries its methods
 * from most to least exact, and the state goes by a fixed priority.
 */
#include "BatteryCombination.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform::power {

namespace {

// One battery without the amount gives up the whole sum, since a partial one would misstate the
// total. The batteries' full amounts are above zero, so the division holds for a non-empty list.
template<typename Amount>
std::optional<float> summedLevel(const std::vector<BatterySupply*>& batteries, Amount amountOf)
{
    StoredAmount total;
    for (auto* battery : batteries) {
        auto amount = amountOf(*battery);
        if (!amount)
            return std::nullopt;
        total.now += amount->now;
        total.full += amount->full;
    }
    return static_cast<float>(std::min(total.now / total.full, 1.0));
}

}

float combinedLevel(std::span<BatterySupply> batteries)
{
    std::vector<BatterySupply*> known;
    for (auto& battery : batteries) {
        if (battery.level() >= 0)
            known.push_back(&battery);
    }
    if (known.empty())
        return -1.0f;
    if (known.size() == 1)
        return known.front()->level();
    // Summing weighs packs by size: 10 of 40 and 20 of 20 give 30 / 60 = 0.5, where the mean level
    // would be 0.625.
    if (auto level = summedLevel(known, [](BatterySupply& battery) { return battery.energy(); }))
        return *level;
    if (auto level = summedLevel(known, [](BatterySupply& battery) { return battery.charge(); }))
        return *level;
    float sum = 0;
    for (auto* battery : known)
        sum += battery->level();
    return sum / static_cast<float>(known.size());
}

BatteryState combinedState(std::span<const BatteryState> states)
{
    auto any = [&](BatteryState wanted) { return std::find(states.begin(), states.end(), wanted) != states.end(); };
    if (any(BatteryState::Charging))
        return BatteryState::Charging;
    if (any(BatteryState::Unplugged))
        return BatteryState::Unplugged;
    if (any(BatteryState::Full))
        return BatteryState::Full;
    return BatteryState::Unknown;
}

}
