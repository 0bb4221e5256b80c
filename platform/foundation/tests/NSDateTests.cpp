/*
 * Checks that dates follow the run loop's clock: virtual time added to a fixed wall origin, or the
 * machine's time once the real clock is in use.
 */
#include "MainRunLoopTest.h"

#include "platform/foundation/NSDate.h"
#include "platform/foundation/VirtualClock.h"

#include <cmath>
#include <ctime>

namespace platform::testing {

using NSDateTest = MainRunLoopTest;

TEST_F(NSDateTest, DatesMoveWithTheVirtualClock)
{
    auto start = NSDate::date();
    EXPECT_EQ(start->timeIntervalSince1970(), VirtualClock::defaultWallOrigin);
    EXPECT_EQ(start->description(), "2014-01-01 00:00:00 +0000");

    loop().runFor(2.5);

    // Negative because the date now lies 2.5 seconds in the past.
    EXPECT_EQ(start->timeIntervalSinceNow(), -2.5);
    EXPECT_EQ(NSDate::date()->timeIntervalSinceDate(start), 2.5);
    EXPECT_EQ(NSDate::dateWithTimeIntervalSinceNow(10)->timeIntervalSinceNow(), 10);
}

TEST_F(NSDateTest, RealClockDatesAreTheMachinesWallTime)
{
    loop().useRealClock();
    double machine = static_cast<double>(std::time(nullptr));
    // std::time drops the fraction of a second and the two reads happen at different moments, so
    // two seconds of slack are allowed.
    EXPECT_LT(std::abs(NSDate::date()->timeIntervalSince1970() - machine), 2.0);
}

}
