/*
 * Puts delayed performs on the main run loop as events tagged with the target's address, by which
 * a later cancel finds them.
 */
#include "PerformSelector.h"

#include "RunLoop.h"

#include <algorithm>

namespace platform {

void detail::schedulePerform(const NSObject& target, double delay, std::function<void()> task)
{
    assertIsMainThread();
    RunLoop& loop = RunLoop::main();
    loop.scheduleAt(loop.clock().now() + std::max(0.0, delay), std::move(task), &target);
}

void cancelPreviousPerformRequestsWithTarget(NSObject& target)
{
    assertIsMainThread();
    RunLoop::main().cancelTagged(&target);
}

}
