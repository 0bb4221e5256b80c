/*
 * Checks how the main queue and the global queue work together with the run loop's virtual clock.
 * Each test posts closures from the test thread and then drives the loop, which runs main-queue
 * closures itself while global ones run on other threads and post their results back. The clock
 * may not advance while global work or its hand-back is outstanding, and that makes the recorded
 * times exact. Closures capture the test's locals by reference, so work has to be drained or
 * dropped before the test body ends.
 */
#include "MainRunLoopTest.h"

#include "platform/foundation/Dispatch.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace platform::testing {

using DispatchTest = MainRunLoopTest;

namespace {

// Stands in for slow work on a pool thread; real time passes inside the
// task, the virtual clock must not.
void doSlowWork() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

}

TEST_F(DispatchTest, TaskDispatchedFromInsideATaskRunsAfterIt)
{
    std::vector<std::string> ran;
    dispatch_async(dispatch_get_main_queue(), [&] {
        // Joins the queue behind "second outer", which was posted before the loop started running,
        // so the inner task comes third.
        dispatch_async(dispatch_get_main_queue(), [&] { ran.push_back("inner"); });
        dispatch_after(0.5, dispatch_get_main_queue(), [&] { ran.push_back("inner later"); });
        ran.push_back("outer");
    });
    dispatch_async(dispatch_get_main_queue(), [&] { ran.push_back("second outer"); });

    loop().runFor(1);

    EXPECT_EQ(ran, (std::vector<std::string> { "outer", "second outer", "inner", "inner later" }));
}

TEST_F(DispatchTest, VirtualClockHoldsStillForGlobalWorkAndItsHandBack)
{
    std::vector<Record> log;
    std::mutex logMutex;
    // Takes the lock because a hand-back on the wrong thread would also log from there; the log
    // then stays intact and its text reports the fault.
    auto record = [&](std::string what) {
        std::lock_guard lock(logMutex);
        log.push_back({ std::move(what), now() });
    };
    // Due after 10 ms of virtual time, while the global work sleeps for 30 ms of real time, twice.
    // If the clock jumped to the timer while that work was out, "timer" would come first in the
    // log.
    dispatch_after(0.01, dispatch_get_main_queue(), [&] { record("timer"); });
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [&] {
        doSlowWork();
        dispatch_async(dispatch_get_main_queue(), [&] {
            record(isMainThread() ? "hand-back on main" : "hand-back off main");
            // Work handed back may send more: the clock waits for that too.
            dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [&] {
                doSlowWork();
                dispatch_async(dispatch_get_main_queue(), [&] { record("second hand-back"); });
            });
        });
    });

    loop().runFor(1);

    std::vector<Record> expected { { "hand-back on main", 0 }, { "second hand-back", 0 }, { "timer", 0.01 } };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(loop().outstandingBackgroundWork(), 0u);
}

TEST_F(DispatchTest, ManyGlobalTasksRunOnPoolThreadsAndAllHandBackBeforeTimeMoves)
{
    constexpr int taskCount = 64;
    // Atomic because several pool threads may add to it at once. The plain handedBack is touched
    // by main-queue tasks alone, so it needs no such care.
    std::atomic<int> offMain { 0 };
    int handedBack = 0;
    // Starts at -1, which no count can equal, so a timer that never fires fails the check too.
    int handedBackWhenTimerFired = -1;
    dispatch_after(0.001, dispatch_get_main_queue(), [&] { handedBackWhenTimerFired = handedBack; });
    for (int i = 0; i < taskCount; ++i) {
        dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [&] {
            if (!isMainThread())
                ++offMain;
            dispatch_async(dispatch_get_main_queue(), [&] { ++handedBack; });
        });
    }

    loop().runFor(1);

    EXPECT_EQ(offMain.load(), taskCount);
    EXPECT_EQ(handedBackWhenTimerFired, taskCount);
}

TEST_F(DispatchTest, DelayedGlobalWorkStartsWhenTheClockReachesItsTime)
{
    // Written on a pool thread and read by the test thread, hence atomic; -1 means not started.
    std::atomic<double> startedAt { -1 };
    std::atomic<bool> startedOffMain { false };
    dispatch_after(2, dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [&] {
        startedAt = now();
        startedOffMain = !isMainThread();
    });

    // Stops at 1, before the due time of 2. The second call runs on to 3 and so passes it, yet the
    // task must read exactly 2.
    loop().runFor(1);
    EXPECT_EQ(startedAt.load(), -1);
    loop().runFor(2);

    EXPECT_EQ(startedAt.load(), 2);
    EXPECT_TRUE(startedOffMain.load());
}

TEST_F(DispatchTest, ResetWaitsForGlobalWorkAndDropsItsHandBack)
{
    std::atomic<bool> finished { false };
    bool handBackRan = false;
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [&] {
        doSlowWork();
        // Posted before finished is set, so once finished is true the hand-back is known to have
        // reached the main queue. An empty queue after the reset then means it was dropped, not
        // that it was still to come.
        dispatch_async(dispatch_get_main_queue(), [&] { handBackRan = true; });
        finished = true;
    });

    // Called while the global task is probably still asleep, so the reset has to block until that
    // task ends.
    RunLoop::resetMainForTesting();

    EXPECT_TRUE(finished.load());
    EXPECT_EQ(loop().pendingEventCount(), 0u);
    EXPECT_EQ(loop().outstandingBackgroundWork(), 0u);
    loop().runFor(1);
    EXPECT_FALSE(handBackRan);
}

}
