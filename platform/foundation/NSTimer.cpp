#include "NSTimer.h"

#include "RunLoop.h"

#include "platform/runtime/ClassBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

PLATFORM_DEFINE_CLASS(NSTimer)

namespace {

// The device's floor for an interval: a smaller one would make a repeating
// timer spin a virtual clock in place.
constexpr double minimumInterval = 0.0001;

}

NSTimer::NSTimer(double interval, Ref<NSObject> target, Callback callback, RefPtr<NSObject> userInfo, bool repeats)
    : m_interval(std::max(interval, minimumInterval))
    , m_repeats(repeats)
    , m_target(std::move(target))
    , m_callback(std::move(callback))
    , m_userInfo(std::move(userInfo))
{
}

std::uint64_t NSTimer::nextFiringIndex(double startTime, double interval, std::uint64_t firedIndex, double now)
{
    // The first firing whose time has not yet passed; one due right now
    // still fires.
    double due = std::ceil((now - startTime) / interval);
    auto firstNotPassed = due < 0 ? std::uint64_t { 0 } : static_cast<std::uint64_t>(due);
    return std::max(firedIndex + 1, firstNotPassed);
}

void NSTimer::schedule()
{
    assertIsMainThread();
    m_startTime = RunLoop::main().clock().now();
    scheduleFiring(1);
}

void NSTimer::scheduleFiring(std::uint64_t index)
{
    m_nextIndex = index;
    // Multiplying, not adding, keeps the n-th firing free of drift.
    double dueTime = m_startTime + static_cast<double>(index) * m_interval;
    m_scheduledEvent = RunLoop::main().scheduleAt(dueTime, [timer = Ref<NSTimer>(*this)] { timer->fire(); });
}

void NSTimer::fire()
{
    m_scheduledEvent = 0;
    if (!m_valid)
        return;
    // The callback may invalidate the timer, which lets go of the target
    // while the target's own method is still running.
    Ref<NSObject> target = *m_target;
    m_callback(target, this);
    if (!m_valid)
        return;
    if (!m_repeats) {
        invalidate();
        return;
    }
    scheduleFiring(nextFiringIndex(m_startTime, m_interval, m_nextIndex, RunLoop::main().clock().now()));
}

void NSTimer::invalidate()
{
    assertIsMainThread();
    if (!m_valid)
        return;
    m_valid = false;
    // Cancelling drops the run loop's hold, which may be the last one.
    Ref<NSTimer> protect(*this);
    if (m_scheduledEvent)
        RunLoop::main().cancel(std::exchange(m_scheduledEvent, 0));
    // Releasing the target may run its teardown, which may invalidate again.
    RefPtr<NSObject> target = std::move(m_target);
    RefPtr<NSObject> userInfo = std::move(m_userInfo);
}

}
