#include "SpringBoardFixture.h"

#include "platform/runtime/MessageSend.h"

#include <gtest/gtest.h>

namespace platform::testing {

using BatteryStatus = SpringBoardFixture;

TEST_F(BatteryStatus, NoneIsHandedOverAtStartUp)
{
    setBattery(UIDeviceBatteryStateCharging, 0.8f);
    startSpringBoard();
    // Gives a hand-over wrongly queued at the start time to show itself.
    loop().runUntil(1);
    EXPECT_TRUE(record().batteryStatusChanges.empty());
    // SpringBoard's own battery view shows what the battery was doing at start.
    EXPECT_EQ(host().batteryChargingController().batteryView().text(), "Charging");
}

TEST_F(BatteryStatus, EachUpdateIsHandedOverOnceWithWhetherItCharges)
{
    // From unplugged at 0.5.
    struct Case {
        const char* name;
        UIDeviceBatteryState state;
        float level;
        // One entry for each hand-over, true only in the charging state: a full battery gives
        // false, and an update that changes nothing gives no entry.
        std::vector<std::optional<bool>> handedOver;
        const char* batteryViewText;
    } cases[] = {
        { "plugged in", UIDeviceBatteryStateCharging, 0.5f, { true }, "Charging" },
        { "plugged in at a new level", UIDeviceBatteryStateCharging, 0.6f, { true }, "Charging" },
        { "level only", UIDeviceBatteryStateUnplugged, 0.4f, { false }, "" },
        { "full", UIDeviceBatteryStateFull, 1.0f, { false }, "" },
        { "unknown", UIDeviceBatteryStateUnknown, -1.0f, { false }, "" },
        { "nothing changed", UIDeviceBatteryStateUnplugged, 0.5f, {}, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the start, so it is the state each case changes from and is not handed over
        // itself.
        setBattery(UIDeviceBatteryStateUnplugged, 0.5f);
        startSpringBoard();
        changeBattery(c.state, c.level);
        // Handed over from the main queue, after the device's own observers.
        EXPECT_TRUE(record().batteryStatusChanges.empty());
        runPending();
        EXPECT_EQ(record().batteryStatusChanges, c.handedOver);
        EXPECT_EQ(host().batteryChargingController().batteryView().text(), c.batteryViewText);
        stopSpringBoard();
        // The device is shared by the whole process, so without this the next case would begin
        // with what this one left.
        UIDevice::currentDevice().resetForTesting();
    }
}

TEST_F(BatteryStatus, UpdatesInARowAreEachHandedOverInOrder)
{
    startSpringBoard();
    changeBattery(UIDeviceBatteryStateCharging, 0.5f);
    // Differs from the update before it only in level, yet must give a true of its own instead of
    // being merged with it.
    changeBattery(UIDeviceBatteryStateCharging, 0.55f);
    changeBattery(UIDeviceBatteryStateUnplugged, 0.55f);
    runPending();
    EXPECT_EQ(record().batteryStatusChanges, (std::vector<std::optional<bool>> { true, true, false }));

    // The device's slow poll finds nothing new and hands nothing over.
    loop().runUntil(UIDevice::pollInterval * 3);
    EXPECT_EQ(record().batteryStatusChanges.size(), 3u);
}

TEST_F(BatteryStatus, NothingIsHandedOverOnceSpringBoardHasGone)
{
    startSpringBoard();
    // The record belongs to the add-on, which stays loaded after the host has gone, so this
    // reference can still be read at the end.
    const TestAddonRecord& seen = record();
    changeBattery(UIDeviceBatteryStateCharging, 0.5f);
    // The change above is still queued at this point; runPending must then deliver nothing to the
    // add-on.
    stopSpringBoard();
    runPending();
    changeBattery(UIDeviceBatteryStateUnplugged, 0.5f);
    runPending();
    EXPECT_TRUE(seen.batteryStatusChanges.empty());
}

TEST_F(BatteryStatus, BatteryIsVisibleWhileTheLockScreenShowsItsBatteryView)
{
    struct Case {
        const char* name;
        bool batteryViewHidden;
        bool unlocked;
        bool visible;
    } cases[] = {
        { "locked", false, false, true },
        { "unlocked", false, true, false },
        { "battery view hidden", true, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& springBoard = startSpringBoard([&](SpringBoardOptions& options) { options.batteryViewHidden = c.batteryViewHidden; });
        if (c.unlocked)
            springBoard.unlock();
        auto& controller = springBoard.batteryChargingController();
        // Asked through the method table, so a hook hears SpringBoard's own answer.
        EXPECT_EQ(msgSend<bool>(&controller, selector("batteryVisible")), c.visible);
        // Exactly one entry: the hook heard the call above, and nothing had asked since this
        // start.
        EXPECT_EQ(record().batteryVisibleAnswers, std::vector<bool> { c.visible });
        // Hidden is not the same as taken out: with batteryViewHidden the view keeps its superview
        // though batteryVisible answers false. Only unlocking removes it.
        EXPECT_EQ(controller.batteryView().superview() != nullptr, !c.unlocked);
        stopSpringBoard();
    }
    // Locking again shows it again.
    auto& springBoard = startSpringBoard();
    springBoard.unlock();
    springBoard.lock();
    EXPECT_TRUE(springBoard.batteryChargingController().batteryVisible());
}

}
