/*
 * Maps the C-style dispatch calls onto the two shared queue objects, asserting a non-null queue
 * and a non-empty block before the block is moved into the queue.
 */
#include "Dispatch.h"

#include "GlobalQueue.h"
#include "MainQueue.h"

#include "platform/runtime/Assertions.h"

namespace platform {

dispatch_queue_t dispatch_get_main_queue() { return &MainQueue::shared(); }

dispatch_queue_t dispatch_get_global_queue(long, unsigned long) { return &GlobalQueue::shared(); }

void dispatch_async(dispatch_queue_t queue, dispatch_block_t block)
{
    // Must come first, since the call below goes through this pointer.
    PLATFORM_ASSERT(queue, "dispatch to a null queue");
    PLATFORM_ASSERT(block, "dispatch of an empty block");
    queue->async(std::move(block));
}

void dispatch_after(double seconds, dispatch_queue_t queue, dispatch_block_t block)
{
    PLATFORM_ASSERT(queue, "dispatch to a null queue");
    PLATFORM_ASSERT(block, "dispatch of an empty block");
    queue->after(seconds, std::move(block));
}

}
