/*
 * Runs the main thread's events in order of due time while other threads post and cancel. m_events
 * holds the tasks sorted by time and sequence, and m_dueTimes maps an id to its time so that
 * cancel can rebuild the sorted key; an insertion or removal must change both under m_mutex.
 * runLoop takes one event, unlocks, runs it, locks and looks afresh, because a task may itself
 * post, cancel or stop. Posts, stops and finished background work notify m_condition to wake a
 * waiting loop.
 */
#include "RunLoop.h"

#include "RealClock.h"
#include "VirtualClock.h"

#include "platform/runtime/Assertions.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

RunLoop& RunLoop::main()
{
    // Never destroyed: pool threads and late teardown may still post to it
    // while the process exits.
    static RunLoop* s_main = new RunLoop;
    return *s_main;
}

RunLoop::RunLoop()
    : m_clock(RealClock::create())
    , m_mainThread(std::this_thread::get_id())
{
}

void RunLoop::resetMainForTesting()
{
    RunLoop& loop = main();
    std::map<EventKey, Event> dropped;
    {
        std::unique_lock lock(loop.m_mutex);
        // Background tasks still running could post into the fresh loop, so the reset first waits
        // for them to end.
        loop.m_condition.wait(lock, [&] { return loop.m_backgroundWork == 0; });
        dropped.swap(loop.m_events);
        loop.m_dueTimes.clear();
        loop.m_pendingHandBacks = 0;
        loop.m_stopRequested = false;
        loop.m_clock = VirtualClock::create();
        loop.m_mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }
    // Dropped tasks may release the last hold on objects whose teardown
    // posts or cancels; that must happen outside the lock.
    dropped.clear();
}

void RunLoop::useVirtualClock(double startTime) { installClock(VirtualClock::create(startTime)); }

void RunLoop::useRealClock() { installClock(RealClock::create()); }

void RunLoop::installClock(std::unique_ptr<Clock> clock)
{
    std::lock_guard lock(m_mutex);
    double oldNow = m_clock->now();
    double newNow = clock->now();
    std::map<EventKey, Event> rebased;
    // Each event keeps its remaining delay: one due at 12 when the old clock reads 10 becomes due
    // at 2 on a new clock at 0. Overdue events become due now. Sequences stay the same, so ids
    // already handed out still cancel.
    for (auto& [key, event] : m_events) {
        double dueTime = newNow + std::max(0.0, key.dueTime - oldNow);
        m_dueTimes[key.sequence] = dueTime;
        rebased.emplace(EventKey { dueTime, key.sequence }, std::move(event));
    }
    m_events.swap(rebased);
    m_clock = std::move(clock);
    m_condition.notify_all();
}

// The cast is unchecked, so call this only once isVirtual() has returned true.
VirtualClock& RunLoop::virtualClock() const { return static_cast<VirtualClock&>(*m_clock); }

void RunLoop::runUntil(double time) { runLoop(time, Advance::UntilTime); }

void RunLoop::runFor(double seconds) { runUntil(clock().now() + seconds); }

void RunLoop::runPending() { runLoop(clock().now(), Advance::Never); }

void RunLoop::run() { runLoop(std::numeric_limits<double>::infinity(), Advance::UntilTime); }

void RunLoop::stop()
{
    std::lock_guard lock(m_mutex);
    m_stopRequested = true;
    m_condition.notify_all();
}

// The caller must hold m_mutex. The first key is the earliest, so one look is enough.
bool RunLoop::hasEventDueAt(double now) const { return !m_events.empty() && m_events.begin()->first.dueTime <= now; }

void RunLoop::runLoop(double time, Advance advance)
{
    PLATFORM_ASSERT(isMainThread(), "the main run loop runs only on the main thread");
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Checked before each event, so a stop leaves the remaining due events queued. Clearing
        // the flag makes one stop end one run.
        if (m_stopRequested) {
            m_stopRequested = false;
            return;
        }
        double now = m_clock->now();
        if (hasEventDueAt(now)) {
            Event event = takeFirst();
            lock.unlock();
            runEvent(std::move(event));
            lock.lock();
            continue;
        }
        if (advance == Advance::Never)
            return;
        double nextDue = m_events.empty() ? std::numeric_limits<double>::infinity() : m_events.begin()->first.dueTime;
        if (m_clock->isVirtual()) {
            // Outstanding work may still post something for the present moment, so time must not
            // move until it has finished. The loop starts over after the wait, since a new due
            // event or a stop may have ended it.
            if (m_backgroundWork + m_pendingHandBacks > 0) {
                m_condition.wait(lock, [&] {
                    return m_backgroundWork + m_pendingHandBacks == 0 || hasEventDueAt(m_clock->now()) || m_stopRequested;
                });
                continue;
            }
            // With time 10 and the next event due at 3, the clock jumps to 3, that event runs, and
            // the clock then jumps to 10. In run() with no events left the target is infinite, and
            // the loop returns.
            double target = std::min(time, nextDue);
            if (now >= time || std::isinf(target))
                return;
            virtualClock().advanceTo(target);
            continue;
        }
        if (now >= time)
            return;
        double wakeAt = std::min(time, nextDue);
        // An infinite wait has no usable deadline, so it is made untimed. Waking early only costs
        // another round, which reads the clock again.
        if (std::isinf(wakeAt))
            m_condition.wait(lock);
        else
            m_condition.wait_for(lock, std::chrono::duration<double>(wakeAt - now));
    }
}

// The caller must hold m_mutex and know that an event exists. The index entry goes first, while
// the key it is looked up by still exists.
RunLoop::Event RunLoop::takeFirst()
{
    auto first = m_events.begin();
    Event event = std::move(first->second);
    m_dueTimes.erase(first->first.sequence);
    m_events.erase(first);
    return event;
}

void RunLoop::runEvent(Event&& event)
{
    bool isHandBack = event.isHandBack;
    {
        Event running = std::move(event);
        running.task();
        // The task's captures are released here, before a hand-back stops
        // holding the clock.
    }
    if (isHandBack) {
        std::lock_guard lock(m_mutex);
        // A reset in between has already forgotten it.
        if (m_pendingHandBacks > 0)
            --m_pendingHandBacks;
        m_condition.notify_all();
    }
}

RunLoop::EventId RunLoop::insert(double dueTime, Event&& event)
{
    std::lock_guard lock(m_mutex);
    EventId sequence = m_nextSequence++;
    // Counted under the same lock as the insertion, so the loop cannot see a queued hand-back that
    // is not yet counted.
    if (event.isHandBack)
        ++m_pendingHandBacks;
    m_events.emplace(EventKey { dueTime, sequence }, std::move(event));
    m_dueTimes.emplace(sequence, dueTime);
    m_condition.notify_all();
    return sequence;
}

RunLoop::EventId RunLoop::dispatch(Task task) { return scheduleAt(clock().now(), std::move(task)); }

RunLoop::EventId RunLoop::dispatchAfter(double delay, Task task)
{
    return scheduleAt(clock().now() + std::max(0.0, delay), std::move(task));
}

RunLoop::EventId RunLoop::scheduleAt(double dueTime, Task task, const void* tag)
{
    return insert(dueTime, Event { std::move(task), tag, false });
}

void RunLoop::dispatchHandBack(Task task) { insert(clock().now(), Event { std::move(task), nullptr, true }); }

bool RunLoop::cancel(EventId id)
{
    // Declared outside the locked block so that the task's captures are destroyed after unlocking;
    // their destructors may post or cancel, and m_mutex is not recursive.
    Event cancelled;
    {
        std::lock_guard lock(m_mutex);
        auto due = m_dueTimes.find(id);
        if (due == m_dueTimes.end())
            return false;
        auto found = m_events.find(EventKey { due->second, id });
        PLATFORM_ASSERT(found != m_events.end(), "run loop index out of step with its events");
        cancelled = std::move(found->second);
        m_events.erase(found);
        m_dueTimes.erase(due);
        if (cancelled.isHandBack)
            --m_pendingHandBacks;
        m_condition.notify_all();
    }
    return true;
}

void RunLoop::cancelTagged(const void* tag)
{
    if (!tag)
        return;
    // Delayed performs hold their targets, so destroying these tasks may free objects; as in
    // cancel(), that waits until the lock is released.
    std::vector<Event> cancelled;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_events.begin(); it != m_events.end();) {
            if (it->second.tag != tag) {
                ++it;
                continue;
            }
            cancelled.push_back(std::move(it->second));
            m_dueTimes.erase(it->first.sequence);
            it = m_events.erase(it);
        }
    }
}

std::size_t RunLoop::pendingEventCount() const
{
    std::lock_guard lock(m_mutex);
    return m_events.size();
}

void RunLoop::beginBackgroundWork()
{
    std::lock_guard lock(m_mutex);
    ++m_backgroundWork;
}

void RunLoop::endBackgroundWork()
{
    std::lock_guard lock(m_mutex);
    PLATFORM_ASSERT(m_backgroundWork > 0, "background work ended more often than begun");
    --m_backgroundWork;
    m_condition.notify_all();
}

std::size_t RunLoop::outstandingBackgroundWork() const
{
    std::lock_guard lock(m_mutex);
    return m_backgroundWork + m_pendingHandBacks;
}

bool isMainThread() { return RunLoop::main().isMainThread(); }

void assertIsMainThread() { PLATFORM_ASSERT(isMainThread(), "called off the main thread"); }

}
