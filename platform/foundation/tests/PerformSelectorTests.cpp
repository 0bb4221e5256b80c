/*
 * Checks that a delayed perform keeps its target and argument alive until it has run or been
 * cancelled, and that cancelling touches one target only. Probe destructions show when the
 * references are let go.
 */
#include "MainRunLoopTest.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/PerformSelector.h"

namespace platform::testing {

using PerformSelectorTest = MainRunLoopTest;

TEST_F(PerformSelectorTest, DelayedPerformHoldsTargetAndObjectUntilItRuns)
{
    std::vector<Record> log;
    std::vector<Record> objectLog;
    int destroyedBefore = Probe::s_destroyed;
    RefPtr<NSObject> seenObject;
    {
        auto probe = Probe::create("check", log);
        // The argument is a probe as well, so its release shows up in the same counter: both
        // objects account for the + 2 at the end.
        performSelector(probe, &Probe::performed, Probe::create("argument", objectLog), 1.0);
    }
    EXPECT_EQ(Probe::s_destroyed, destroyedBefore);

    loop().runFor(0.5);
    EXPECT_TRUE(log.empty());
    loop().runFor(1);

    EXPECT_EQ(log, (std::vector<Record> { { "check", 1.0 } }));
    EXPECT_EQ(Probe::s_destroyed, destroyedBefore + 2);
}

TEST_F(PerformSelectorTest, CancelDropsOnlyThatTargetsRequests)
{
    std::vector<Record> log;
    int destroyedBefore = Probe::s_destroyed;
    RefPtr<Probe> cancelled = Probe::create("cancelled", log).ptr();
    auto kept = Probe::create("kept", log);
    // Makes a new reference from the pointer, leaving the local one in place so that it can name
    // the target to cancel.
    performSelector(Ref<Probe>(*cancelled), &Probe::performed, NSString::create("a"), 1);
    performSelector(kept, &Probe::performed, nullptr, 1);
    performSelector(Ref<Probe>(*cancelled), &Probe::performed, nullptr, 2);

    cancelPreviousPerformRequestsWithTarget(*cancelled);
    // Drops the last local reference; the destruction count rises only if neither cancelled
    // request still holds the probe.
    cancelled = nullptr;
    EXPECT_EQ(Probe::s_destroyed, destroyedBefore + 1) << "a cancelled request still holds its target";

    loop().runFor(3);
    EXPECT_EQ(log, (std::vector<Record> { { "kept", 1 } }));
}

}
