/*
 * Runs tasks on a small set of worker threads that share one list guarded by a mutex. async counts
 * the task with the main run loop, appends it and wakes one worker; the worker takes it from the
 * front, runs it unlocked, destroys it and only then ends the count.
 */
#include "GlobalQueue.h"

#include "RunLoop.h"

#include <algorithm>

namespace platform {

namespace {

thread_local bool t_isPoolThread = false;

// Two to four threads; hardware_concurrency may return 0 when it cannot tell, which gives 2.
unsigned poolSize() { return std::clamp(std::thread::hardware_concurrency(), 2u, 4u); }

}

GlobalQueue& GlobalQueue::shared()
{
    // Never destroyed: its threads wait on it until the process ends.
    static GlobalQueue* s_queue = new GlobalQueue;
    return *s_queue;
}

bool GlobalQueue::isPoolThread() { return t_isPoolThread; }

GlobalQueue::GlobalQueue()
{
    for (unsigned i = 0; i < poolSize(); ++i)
        m_threads.emplace_back([this] { work(); });
}

void GlobalQueue::async(Task task)
{
    // Counted before it is queued, or a worker could finish the task and end the count before it
    // had begun.
    RunLoop::main().beginBackgroundWork();
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_condition.notify_one();
}

void GlobalQueue::after(double seconds, Task task)
{
    RunLoop::main().dispatchAfter(seconds, [this, task = std::move(task)]() mutable { async(std::move(task)); });
}

void GlobalQueue::work()
{
    t_isPoolThread = true;
    for (;;) {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            m_condition.wait(lock, [&] { return !m_tasks.empty(); });
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
        // Whatever the task held goes before the clock may move on.
        task = nullptr;
        RunLoop::main().endBackgroundWork();
    }
}

}
