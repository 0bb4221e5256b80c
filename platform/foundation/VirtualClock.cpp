/*
 * Creates the virtual clock and moves its time forward on request.
 */
#include "VirtualClock.h"

#include "platform/runtime/Assertions.h"

namespace platform {

std::unique_ptr<VirtualClock> VirtualClock::create(double startTime, double wallOrigin)
{
    return std::unique_ptr<VirtualClock>(new VirtualClock(startTime, wallOrigin));
}

VirtualClock::VirtualClock(double startTime, double wallOrigin)
    : Clock(wallOrigin)
    , m_now(startTime)
{
}

void VirtualClock::advanceTo(double time)
{
    PLATFORM_ASSERT(time >= now(), "virtual clock moved backwards");
    // Pairs with the acquire load in now(), so other threads can read the time while it moves.
    m_now.store(time, std::memory_order_release);
}

}
