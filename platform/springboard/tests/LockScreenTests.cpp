#include "SpringBoardFixture.h"

#include "platform/springboard/LockScreenClockText.h"

#include <gtest/gtest.h>

namespace platform::testing {

using LockScreen = SpringBoardFixture;

TEST_F(LockScreen, AddOnLoadsAfterTheClassesAndMonitoringAndBeforeTheLockScreen)
{
    auto& springBoard = startSpringBoard();
    ASSERT_EQ(springBoard.loadedLibraries().size(), 1u);
    EXPECT_TRUE(record().classesFoundAtLoad);
    EXPECT_TRUE(record().monitoringOnAtLoad);
    // Its layout hook was in place for the lock screen's very first pass.
    ASSERT_EQ(record().layoutReceivers.size(), 1u);
    EXPECT_EQ(record().layoutReceivers[0], springBoard.lockScreenView());
}

TEST_F(LockScreen, LayoutPassesGoThroughTheMethodTableWithTheForegroundViewInItsField)
{
    auto& springBoard = startSpringBoard();
    SBLockScreenView* view = springBoard.lockScreenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 320, 568));
    EXPECT_EQ(view->foregroundLockView()->frame(), CGRectMake(0, 0, 320, 568));
    EXPECT_EQ(view->superview(), &springBoard.screenView());
    ASSERT_EQ(record().foregroundHeights.size(), 1u);
    EXPECT_EQ(record().foregroundHeights[0], 568);

    // One pass each minute, on the minute, and none between.
    loop().runUntil(59.9);
    EXPECT_EQ(record().layoutReceivers.size(), 1u);
    loop().runUntil(60);
    EXPECT_EQ(record().layoutReceivers.size(), 2u);
    loop().runUntil(185);
    // Passes come at the start and at 60, 120 and 180 seconds, which makes four by 185.
    EXPECT_EQ(record().layoutReceivers.size(), 4u);
    EXPECT_EQ(record().layoutReceivers.back(), view);
}

TEST_F(LockScreen, ShowsTheClockAndTheDateAndFollowsTheMinutes)
{
    auto& springBoard = startSpringBoard();
    const SBLockScreenView& view = *springBoard.lockScreenView();
    EXPECT_EQ(view.timeLabel().text(), "12:00");
    EXPECT_EQ(view.dateLabel().text(), "Wednesday, January 1");
    EXPECT_EQ(view.slideToUnlockLabel().text(), "slide to unlock");
    EXPECT_EQ(view.timeLabel().superview(), view.foregroundLockView());
    // 34860 seconds after midnight, which must read 9:41 without a leading zero.
    loop().runUntil(9 * 3600 + 41 * 60);
    EXPECT_EQ(view.timeLabel().text(), "9:41");
}

TEST(LockScreenClockText, ReadsLikeTheLockScreen)
{
    setenv("TZ", "UTC", 1);
    tzset();
    // Midnight UTC on January 1, 2014, in seconds since 1970; the cases count from here.
    constexpr double newYear2014 = 1388534400;
    // The cases sit on the edges of the twelve-hour clock: midnight reads 12:00, 13:00 reads 1:00,
    // and 59.9 seconds into a minute still shows that minute. The last adds 58 days to January 1:
    // 31 reach February 1 and 27 more reach February 28.
    struct Case {
        double secondsAfterNewYear;
        const char* time;
        const char* date;
    } cases[] = {
        { 0, "12:00", "Wednesday, January 1" },
        { 9 * 3600 + 41 * 60 + 59.9, "9:41", "Wednesday, January 1" },
        { 12 * 3600 + 5 * 60, "12:05", "Wednesday, January 1" },
        { 13 * 3600, "1:00", "Wednesday, January 1" },
        { 58 * 86400 + 23 * 3600 + 59 * 60 + 59, "11:59", "Friday, February 28" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAfterNewYear);
        EXPECT_EQ(lockScreenTimeText(newYear2014 + c.secondsAfterNewYear), c.time);
        EXPECT_EQ(lockScreenDateText(newYear2014 + c.secondsAfterNewYear), c.date);
    }
}

TEST_F(LockScreen, UnlockReleasesTheViewThroughDeallocAndLockingMakesANewOne)
{
    auto& springBoard = startSpringBoard();
    springBoard.unlock();
    EXPECT_FALSE(springBoard.isLocked());
    EXPECT_EQ(springBoard.lockScreenView(), nullptr);
    EXPECT_TRUE(springBoard.screenView().subviews().empty());
    ASSERT_EQ(record().deallocOfLockScreenView, std::vector<bool> { true });

    // Unlocking again has nothing to release; the clock goes on without a lock screen.
    springBoard.unlock();
    loop().runUntil(120);
    EXPECT_EQ(record().deallocOfLockScreenView.size(), 1u);
    // Two minutes passed while unlocked. With no lock screen to lay out, the count stays at the
    // one pass from the start.
    EXPECT_EQ(record().layoutReceivers.size(), 1u);

    springBoard.lock();
    ASSERT_NE(springBoard.lockScreenView(), nullptr);
    ASSERT_EQ(record().layoutReceivers.size(), 2u);
    EXPECT_EQ(record().layoutReceivers.back(), springBoard.lockScreenView());
    EXPECT_EQ(record().foregroundHeights.back(), 568);
    // The new view takes the time as it is put up: 120 seconds have gone by, so it reads 12:02
    // without waiting for the next minute.
    EXPECT_EQ(springBoard.lockScreenView()->timeLabel().text(), "12:02");
    springBoard.lock();
    EXPECT_EQ(record().layoutReceivers.size(), 2u);

    // SpringBoard going away tears its lock screen down through the hook too.
    stopSpringBoard();
    // One entry is from the unlock, the other from the view that lock() put up afterwards.
    EXPECT_EQ(record().deallocOfLockScreenView, (std::vector<bool> { true, true }));
}

}
