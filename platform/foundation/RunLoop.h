#pragma once

// One main run loop per process drives everything on the main thread:
// timers, delayed performs and the main queue share one queue of events,
// ordered by due time and, at the same time, by the order they were posted.
// The thread that first touches the loop is the main thread.
//
// Posting works from any thread and never runs the task before returning,
// even on the main thread. Running happens only on the main thread.
//
// Under a virtual clock the loop moves time itself, jumping from one due
// event to the next without sleeping. To stay deterministic with real
// threads it never moves time while background work is outstanding: tasks
// sent to the global queue and the hand-backs they post to the main queue.
// It waits for them, really, on a condition variable.

#include "Clock.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform {

class VirtualClock;

class RunLoop {
public:
    using Task = std::function<void()>;
    // 0 is never a valid event.
    using EventId = std::uint64_t;

    [[nodiscard]] static RunLoop& main();

    // Between tests: waits for the global queue to go idle, drops every
    // pending event, installs a fresh virtual clock at 0 and makes the
    // calling thread the main thread.
    static void resetMainForTesting();

    // Meant for start-up; events already scheduled keep their delays.
    void useVirtualClock(double startTime = 0);
    void useRealClock();
    [[nodiscard]] Clock& clock() const { return *m_clock; }

    // Processes due work in order and returns once the clock has reached
    // `time`; work due exactly at `time` runs too. Under a virtual clock it
    // also returns only when no background work is outstanding.
    void runUntil(double time);
    void runFor(double seconds);
    // Everything due now, including work that it posts for now; never moves
    // time and never waits.
    void runPending();
    // Until stop(). Under a virtual clock it also returns once nothing is
    // left that could ever happen.
    void run();
    // Ends the run in progress, or the next one when none is.
    void stop();
    [[nodiscard]] bool isMainThread() const { return std::this_thread::get_id() == m_mainThread.load(std::memory_order_relaxed); }

    EventId dispatch(Task);
    EventId dispatchAfter(double delay, Task);
    // A tag groups events for cancelTagged(); delayed performs use their
    // target.
    EventId scheduleAt(double dueTime, Task, const void* tag = nullptr);
    bool cancel(EventId);
    void cancelTagged(const void* tag);
    [[nodiscard]] std::size_t pendingEventCount() const;

    // Background work that a virtual clock waits for. The global queue
    // counts each task; dispatchHandBack() posts a task for now that counts
    // until it has run.
    void beginBackgroundWork();
    void endBackgroundWork();
    void dispatchHandBack(Task);
    [[nodiscard]] std::size_t outstandingBackgroundWork() const;

private:
    RunLoop();

    struct EventKey {
        double dueTime;
        EventId sequence;
        auto operator<=>(const EventKey&) const = default;
    };
    struct Event {
        Task task;
        const void* tag { nullptr };
        bool isHandBack { false };
    };
    enum class Advance { UntilTime, Never };

    void runLoop(double time, Advance);
    EventId insert(double dueTime, Event&&);
    [[nodiscard]] bool hasEventDueAt(double now) const;
    [[nodiscard]] Event takeFirst();
    void runEvent(Event&&);
    void installClock(std::unique_ptr<Clock>);
    [[nodiscard]] VirtualClock& virtualClock() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    std::unique_ptr<Clock> m_clock;
    std::map<EventKey, Event> m_events;
    std::unordered_map<EventId, double> m_dueTimes;
    EventId m_nextSequence { 1 };
    std::size_t m_backgroundWork { 0 };
    std::size_t m_pendingHandBacks { 0 };
    bool m_stopRequested { false };
    std::atomic<std::thread::id> m_mainThread;
};

[[nodiscard]] bool isMainThread();
void assertIsMainThread();

}
