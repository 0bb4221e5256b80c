#pragma once

// A queue that work can be sent to: the main queue, which runs on the main
// run loop, or the global queue, a pool of real threads. Queues live for the
// whole process; callers hold them by plain pointer, as on the device.

#include <functional>

namespace platform {

class DispatchQueue {
public:
    using Task = std::function<void()>;

    virtual ~DispatchQueue() = default;
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    // Queues the task and returns; the task never runs before that.
    virtual void async(Task) = 0;
    virtual void after(double seconds, Task) = 0;

protected:
    DispatchQueue() = default;
};

}
