/*
 * Checks when timers fire, what they keep alive and how invalidation ends them. Timers are
 * scheduled on the main run loop, the virtual clock is driven past their due times, and probes
 * record each firing. Tests about ownership compare the probe destruction count before and after.
 * The last test calls the function that picks the next firing directly and needs no loop.
 */
#include "MainRunLoopTest.h"

namespace platform::testing {

using NSTimerTest = MainRunLoopTest;

TEST_F(NSTimerTest, RepeatingTimerFiresAtWholeMultiplesOfItsInterval)
{
    std::vector<Record> log;
    // Moves the start away from zero, so that firing times must be counted from when the timer was
    // scheduled.
    loop().runFor(0.05);
    double start = now();
    auto timer = NSTimer::scheduledTimerWithTimeInterval(0.1, Probe::create("tick", log), &Probe::timerFired, nullptr, true);

    // The tenth firing falls exactly on the target, start + 10 * 0.1, and must still be included.
    loop().runUntil(start + 1.0);

    // Adding the interval up firing by firing would drift off these values.
    ASSERT_EQ(log.size(), 10u);
    for (std::size_t n = 1; n <= log.size(); ++n)
        EXPECT_EQ(log[n - 1].time, start + static_cast<double>(n) * 0.1) << "firing " << n;
    EXPECT_TRUE(timer->isValid());
    timer->invalidate();
}

TEST_F(NSTimerTest, TimerInvalidatedInItsOwnCallbackStops)
{
    std::vector<Record> log;
    int destroyedBefore = Probe::s_destroyed;
    {
        auto probe = Probe::create("tick", log);
        // Captures the log but not the probe: a probe holding a reference to itself through its
        // own callback would never be destroyed. The entry is added before the callback, so a size
        // of 3 means the third firing.
        probe->onFire = [&log](NSTimer& timer) {
            if (log.size() == 3)
                timer.invalidate();
        };
        // Both local references end with this block, so from here on the scheduled timer alone
        // keeps the probe alive.
        auto timer = NSTimer::scheduledTimerWithTimeInterval(1, probe, &Probe::timerFired, nullptr, true);
    }

    loop().runFor(10);

    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(loop().pendingEventCount(), 0u);
    EXPECT_EQ(Probe::s_destroyed, destroyedBefore + 1) << "the invalidated timer kept its target";
}

TEST_F(NSTimerTest, TimerInvalidatedByAnEarlierCallbackAtTheSameTimeDoesNotFire)
{
    std::vector<Record> log;
    auto first = Probe::create("first", log);
    auto second = Probe::create("second", log);
    auto secondTimer = NSTimer::scheduledTimerWithTimeInterval(1, second, &Probe::timerFired, nullptr, false);
    // Scheduled later, so it runs later at the same due time.
    auto firstTimer = NSTimer::scheduledTimerWithTimeInterval(1, first, &Probe::timerFired, nullptr, false);
    // Shares its target with firstTimer, so if it did fire, the log would hold a second "first"
    // entry.
    auto thirdTimer = NSTimer::scheduledTimerWithTimeInterval(1, first, &Probe::timerFired, nullptr, false);
    second->onFire = [&](NSTimer&) { thirdTimer->invalidate(); };

    loop().runFor(2);

    EXPECT_EQ(log, (std::vector<Record> { { "second", 1 }, { "first", 1 } }));
    EXPECT_FALSE(thirdTimer->isValid());
}

TEST_F(NSTimerTest, TimerHoldsTargetAndUserInfoUntilInvalidated)
{
    std::vector<Record> log;
    int destroyedBefore = Probe::s_destroyed;
    std::vector<Record> userInfoLog;
    // Declared outside the block so that the timer can still be reached once the local references
    // to its target and user info are gone.
    RefPtr<NSTimer> timer;
    {
        auto probe = Probe::create("tick", log);
        auto userInfo = Probe::create("user info", userInfoLog);
        timer = NSTimer::scheduledTimerWithTimeInterval(1, probe, &Probe::timerFired, userInfo, true).ptr();
    }

    // Covers the firings at 1, 2 and 3 but not the one at 4.
    loop().runFor(3.5);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(Probe::s_destroyed, destroyedBefore);
    ASSERT_TRUE(timer->userInfo());

    timer->invalidate();
    // Two more destroyed: the target and the user info, both let go at once by the invalidation.
    EXPECT_EQ(Probe::s_destroyed, destroyedBefore + 2);
    EXPECT_EQ(timer->userInfo(), nullptr);
    // A repeated call, on a timer that has already let go of both objects, has to be tolerated.
    timer->invalidate();
}

TEST_F(NSTimerTest, NonRepeatingTimerFiresOnceThenIsInvalid)
{
    std::vector<Record> log;
    auto probe = Probe::create("once", log);
    auto timer = NSTimer::scheduledTimerWithTimeInterval(2, probe, &Probe::timerFired, nullptr, false);

    loop().runFor(10);

    EXPECT_EQ(log, (std::vector<Record> { { "once", 2 } }));
    EXPECT_EQ(probe->lastTimer, timer.ptr());
    EXPECT_FALSE(timer->isValid());
    // The one reference left is the local variable above.
    EXPECT_EQ(probe->retainCount(), 1u) << "a fired one-shot timer still holds its target";
}

TEST(NSTimerSchedule, NextFiringSkipsFiringsMissedByAWholeInterval)
{
    struct Case {
        double start;
        double interval;
        std::uint64_t fired;
        double now;
        std::uint64_t next;
    };
    const Case cases[] {
        { 0, 1, 1, 1.0, 2 }, // on time
        { 0, 1, 1, 1.5, 2 }, // late by half an interval: the next one stands
        { 0, 1, 1, 2.0, 2 }, // late by exactly one: the next is due now and still fires
        { 0, 1, 1, 2.5, 3 }, // firing 2 was missed and is skipped
        { 0, 1, 3, 7.2, 8 }, // several missed
        { 10, 0.5, 4, 12.0, 5 }, // start off zero
        { 0, 0.1, 3, 0.30000000000000004, 4 }, // rounding at the due time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " interval " << c.interval << " fired " << c.fired << " now " << c.now);
        EXPECT_EQ(NSTimer::nextFiringIndex(c.start, c.interval, c.fired, c.now), c.next);
    }
}

}
