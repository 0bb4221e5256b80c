/*
 * Checks the main run loop itself: the order of events, how far each way of running moves the
 * clock, cancelling, and switching clocks. Most tests post closures that record the time and then
 * drive the loop on virtual time, where waits cost nothing and times are exact. The tests on the
 * real clock check only thread hand-over and lower bounds on time. Timers, performs and dispatched
 * closures all end up in the same queue.
 */
#include "MainRunLoopTest.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/PerformSelector.h"

#include <thread>

namespace platform::testing {

using RunLoopTest = MainRunLoopTest;

TEST_F(RunLoopTest, InterleavesTimersPerformsAndMainQueueTasksByDueTimeThenPostingOrder)
{
    std::vector<Record> log;
    auto timerAtOne = Probe::create("timer@1", log);
    auto timerAtHalf = Probe::create("timer@0.5", log);
    auto performAtOne = Probe::create("perform@1", log);
    auto performNow = Probe::create("perform@0", log);

    // Posted out of due order on purpose. Due time decides first, so the two events for 0 lead;
    // among the three due at 1, the order of posting decides.
    NSTimer::scheduledTimerWithTimeInterval(1, timerAtOne, &Probe::timerFired, nullptr, false);
    performSelector(performAtOne, &Probe::performed, nullptr, 1);
    dispatch_after(1, dispatch_get_main_queue(), [&] { log.push_back({ "after@1", now() }); });
    dispatch_async(dispatch_get_main_queue(), [&] { log.push_back({ "async@0", now() }); });
    NSTimer::scheduledTimerWithTimeInterval(0.5, timerAtHalf, &Probe::timerFired, nullptr, false);
    performSelector(performNow, &Probe::performed, nullptr, 0);
    EXPECT_TRUE(log.empty()) << "posting ran work synchronously";

    loop().runFor(2);

    std::vector<Record> expected { { "async@0", 0 }, { "perform@0", 0 }, { "timer@0.5", 0.5 }, { "timer@1", 1 },
        { "perform@1", 1 }, { "after@1", 1 } };
    EXPECT_EQ(log, expected);
    // The clock goes on to the target although the last event was due at 1.
    EXPECT_EQ(now(), 2);
}

TEST_F(RunLoopTest, RunPendingRunsWorkPostedForNowWithoutMovingTime)
{
    std::vector<std::string> ran;
    loop().dispatch([&] {
        ran.push_back("first");
        // Runs in the same runPending call, but only after the closure that posted it has
        // returned.
        loop().dispatch([&] { ran.push_back("posted for now"); });
        loop().dispatchAfter(1, [&] { ran.push_back("posted for later"); });
        ran.push_back("first returns");
    });

    loop().runPending();

    EXPECT_EQ(ran, (std::vector<std::string> { "first", "first returns", "posted for now" }));
    EXPECT_EQ(now(), 0);
    // The event left over is the one due at 1, which would need the clock to move.
    EXPECT_EQ(loop().pendingEventCount(), 1u);
}

TEST_F(RunLoopTest, VirtualClockJumpsToEachDueEventAndStopsAtTheTarget)
{
    std::vector<double> seen;
    loop().dispatchAfter(0.25, [&] { seen.push_back(now()); });
    loop().dispatchAfter(3, [&] { seen.push_back(now()); });

    // The clock passes through 0.25 and then stops at 1, leaving the event due at 3 in the queue.
    loop().runUntil(1);
    EXPECT_EQ(seen, std::vector<double> { 0.25 });
    EXPECT_EQ(now(), 1);

    // Work due exactly at the target runs before the call returns.
    loop().runUntil(3);
    EXPECT_EQ(seen, (std::vector<double> { 0.25, 3 }));
    EXPECT_EQ(now(), 3);
}

TEST_F(RunLoopTest, StopEndsRunFromInsideATask)
{
    bool lateRan = false;
    loop().dispatchAfter(2, [] { RunLoop::main().stop(); });
    loop().dispatchAfter(5, [&] { lateRan = true; });

    // Without the stop at 2 this would go on to the event at 5, since run ends by itself only when
    // the queue is empty.
    loop().run();

    EXPECT_EQ(now(), 2);
    EXPECT_FALSE(lateRan);
}

TEST_F(RunLoopTest, RunOnAVirtualClockReturnsWhenNothingIsLeft)
{
    int ran = 0;
    loop().dispatchAfter(1, [&] { ++ran; });
    loop().dispatchAfter(2, [&] { ++ran; });

    loop().run();

    EXPECT_EQ(ran, 2);
    EXPECT_EQ(now(), 2);
}

TEST_F(RunLoopTest, CancelledEventNeverRunsAndLetsGoOfItsWork)
{
    std::vector<Record> log;
    RefPtr<Probe> probe = Probe::create("probe", log);
    int destroyedBefore = Probe::s_destroyed;
    // The closure owns a reference of its own. Once the local pointer is cleared it is the last
    // one, so the destruction count shows that cancel destroys the closure at once, not at its due
    // time.
    auto id = loop().dispatchAfter(1, [probe = Ref<Probe>(*probe)] { probe->performed(nullptr); });
    probe = nullptr;

    EXPECT_TRUE(loop().cancel(id));
    EXPECT_EQ(Probe::s_destroyed, destroyedBefore + 1);
    // The event is already gone, so a second cancel reports that it found nothing.
    EXPECT_FALSE(loop().cancel(id));
    loop().runFor(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(RunLoopTest, SwitchingClocksKeepsPendingDelays)
{
    bool ran = false;
    loop().dispatchAfter(2, [&] { ran = true; });
    loop().runFor(1);

    // One of the two seconds has passed, so one remains. On the new clock, which starts at 10, the
    // event is due at 11: not yet run at 10.9, run at 11.
    loop().useVirtualClock(10);
    loop().runUntil(10.9);
    EXPECT_FALSE(ran);
    loop().runUntil(11);
    EXPECT_TRUE(ran);
}

TEST_F(RunLoopTest, RealClockLoopWakesForWorkPostedFromAnotherThread)
{
    loop().useRealClock();
    bool ranOnMain = false;
    // May post before or after run has started. Either way the loop must not return early on an
    // empty queue, and the stop inside the posted task is what ends it.
    std::thread poster([&] {
        RunLoop::main().dispatch([&] {
            ranOnMain = isMainThread();
            RunLoop::main().stop();
        });
    });

    loop().run();
    // A thread must be joined before it is destroyed, or the program terminates.
    poster.join();

    EXPECT_TRUE(ranOnMain);
}

TEST_F(RunLoopTest, RealClockLoopWaitsUntilDelayedWorkIsDue)
{
    loop().useRealClock();
    double postedAt = now();
    double ranAt = -1;
    loop().dispatchAfter(0.02, [&] { ranAt = now(); });

    loop().runFor(0.05);

    // Only lower bounds, because a busy machine can make real work late but nothing may make it
    // early.
    EXPECT_GE(ranAt, postedAt + 0.02);
    EXPECT_GE(now(), postedAt + 0.05);
}

TEST_F(RunLoopTest, MainThreadIsTheOneThatTouchedTheLoop)
{
    // The fixture's reset touched the loop on this thread, which made it the main one.
    EXPECT_TRUE(isMainThread());
    bool onOtherThread = true;
    std::thread([&] { onOtherThread = isMainThread(); }).join();
    EXPECT_FALSE(onOtherThread);
}

}
