#pragma once

// Grand Central Dispatch as the system uses it: the main queue, the global
// queue and asynchronous submission. Work sent to the main queue runs on the
// main run loop; work sent to the global queue runs on a real thread pool.

#include "DispatchQueue.h"

#include <functional>

namespace platform {

using dispatch_queue_t = DispatchQueue*;
using dispatch_block_t = std::function<void()>;

constexpr long DISPATCH_QUEUE_PRIORITY_HIGH = 2;
constexpr long DISPATCH_QUEUE_PRIORITY_DEFAULT = 0;
constexpr long DISPATCH_QUEUE_PRIORITY_LOW = -2;
constexpr long DISPATCH_QUEUE_PRIORITY_BACKGROUND = -32768;

[[nodiscard]] dispatch_queue_t dispatch_get_main_queue();
// Every priority gives the same pool; flags are reserved and ignored.
[[nodiscard]] dispatch_queue_t dispatch_get_global_queue(long priority, unsigned long flags);

void dispatch_async(dispatch_queue_t, dispatch_block_t);
// After `seconds` on the main run loop's clock.
void dispatch_after(double seconds, dispatch_queue_t, dispatch_block_t);

}
