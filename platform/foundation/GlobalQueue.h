#pragma once

// The global queue: a small pool of real threads, started on first use and
// kept for the life of the process. Every priority shares the one pool; the
// system sends it a single kind of work (the halo's animation set-up).
//
// Each task counts as background work of the main run loop from the moment
// it is sent until it has finished, so a virtual clock holds still for it.

#include "DispatchQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class GlobalQueue final : public DispatchQueue {
public:
    [[nodiscard]] static GlobalQueue& shared();
    [[nodiscard]] static bool isPoolThread();

    void async(Task) override;
    // Waits on the main run loop, then joins the pool.
    void after(double seconds, Task) override;

private:
    GlobalQueue();
    void work();

    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::deque<Task> m_tasks;
    std::vector<std::thread> m_threads;
};

}
