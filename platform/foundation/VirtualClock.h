#pragma once

// A clock that stands still until the run loop moves it, from one due event
// to the next, so a test or a headless render reaches any moment at once and
// always the same way. Its wall time is a fixed origin plus its seconds.

#include "Clock.h"

#include <atomic>
#include <memory>

namespace platform {

class RunLoop;

class VirtualClock final : public Clock {
public:
    // 2014-01-01 00:00:00 UTC: any fixed moment serves, one in the device's
    // own years reads naturally in logs and dates.
    static constexpr double defaultWallOrigin = 1388534400.0;

    [[nodiscard]] static std::unique_ptr<VirtualClock> create(double startTime = 0, double wallOrigin = defaultWallOrigin);

    [[nodiscard]] double now() const override { return m_now.load(std::memory_order_acquire); }
    [[nodiscard]] bool isVirtual() const override { return true; }

private:
    VirtualClock(double startTime, double wallOrigin);

    // Only the run loop moves time, and never backwards.
    friend class RunLoop;
    void advanceTo(double time);

    std::atomic<double> m_now;
};

}
