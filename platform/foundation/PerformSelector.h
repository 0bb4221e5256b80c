#pragma once

// Delayed performs, the rendering of performSelector:withObject:afterDelay:
// and cancelPreviousPerformRequestsWithTarget:. A request holds its target
// and its object until it has run or been cancelled. It runs on the main run
// loop, never before the call returns, even with no delay. Main thread only.

#include "platform/runtime/NSObject.h"

#include <functional>
#include <type_traits>

namespace platform {

namespace detail {
void schedulePerform(const NSObject& target, double delay, std::function<void()>);
}

template<typename Target, typename Receiver>
void performSelector(Ref<Target> target, void (Receiver::*method)(NSObject*), RefPtr<NSObject> object, double delay)
{
    static_assert(std::is_base_of_v<Receiver, Target> && std::is_base_of_v<NSObject, Receiver>);
    const NSObject& identity = target.get();
    detail::schedulePerform(identity, delay, [target = Ref<Receiver>(std::move(target)), method, object = std::move(object)] {
        (target.get().*method)(object.get());
    });
}

// Cancels every pending delayed perform whose target is `target`.
void cancelPreviousPerformRequestsWithTarget(NSObject& target);

}
