#include "RealClock.h"

#include <chrono>

namespace platform {

namespace {

using Steady = std::chrono::steady_clock;

// Taken when the library loads, which is as close to process start as a
// library can see.
const Steady::time_point s_processStart = Steady::now();

double secondsSinceProcessStart()
{
    return std::chrono::duration<double>(Steady::now() - s_processStart).count();
}

double wallTimeAtProcessStart()
{
    double wallNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return wallNow - secondsSinceProcessStart();
}

}

std::unique_ptr<RealClock> RealClock::create() { return std::unique_ptr<RealClock>(new RealClock); }

RealClock::RealClock()
    : Clock(wallTimeAtProcessStart())
{
}

double RealClock::now() const { return secondsSinceProcessStart(); }

}
