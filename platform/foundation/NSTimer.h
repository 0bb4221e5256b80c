#pragma once

// A timer on the main run loop, the rendering of
// scheduledTimerWithTimeInterval:target:selector:userInfo:repeats:. The
// timer holds its target and user info strongly until it is invalidated, and
// the run loop holds the timer while it is scheduled, as on the device; a
// target that keeps a repeating timer must invalidate it to be freed.
//
// A repeating timer's n-th firing is due at start + n × interval: a late
// firing does not shift later ones, and a firing whose time passed while
// an earlier one was late is skipped, not made up. Main thread only.

#include "platform/runtime/NSObject.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace platform {

class NSTimer final : public NSObject {
    PLATFORM_OBJECT(NSTimer, NSObject)
public:
    template<typename Target, typename Receiver>
    static Ref<NSTimer> scheduledTimerWithTimeInterval(double interval, Ref<Target> target,
        void (Receiver::*method)(NSTimer*), RefPtr<NSObject> userInfo, bool repeats)
    {
        static_assert(std::is_base_of_v<Receiver, Target> && std::is_base_of_v<NSObject, Receiver>);
        Callback callback = [method](NSObject& receiver, NSTimer* timer) {
            (static_cast<Receiver&>(receiver).*method)(timer);
        };
        Ref<NSTimer> timer = adoptRef(*new NSTimer(interval, std::move(target), std::move(callback), std::move(userInfo), repeats));
        timer->schedule();
        return timer;
    }

    // Stops the timer for good and releases its target and user info; safe
    // inside the timer's own callback and when already invalid.
    void invalidate();
    [[nodiscard]] bool isValid() const { return m_valid; }
    [[nodiscard]] double timeInterval() const { return m_interval; }
    [[nodiscard]] NSObject* userInfo() const { return m_userInfo.get(); }

    // The index of the firing that follows firing `firedIndex`, when the
    // clock reads `now`: the next one, or the first not yet passed when the
    // timer fell more than an interval behind.
    [[nodiscard]] static std::uint64_t nextFiringIndex(double startTime, double interval, std::uint64_t firedIndex, double now);

private:
    using Callback = std::function<void(NSObject& target, NSTimer*)>;

    NSTimer(double interval, Ref<NSObject> target, Callback, RefPtr<NSObject> userInfo, bool repeats);
    void schedule();
    void scheduleFiring(std::uint64_t index);
    void fire();

    double m_interval;
    bool m_repeats;
    bool m_valid { true };
    RefPtr<NSObject> m_target;
    Callback m_callback;
    RefPtr<NSObject> m_userInfo;
    double m_startTime { 0 };
    std::uint64_t m_nextIndex { 1 };
    std::uint64_t m_scheduledEvent { 0 };
};

}
