/*
 * Tests how the device reports battery level and state, and when it posts notifications about
 * them. The listener records each notification as text, together with the value read from the
 * device at that moment, so one comparison covers both the order of posts and what an observer
 * sees. The tests change the simulated battery either with an announcement or silently, the latter
 * leaving the device to find out by file events or by its slow poll.
 */
#include "platform/uikit/UIDevice.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/testing/DeviceFixture.h"

#include <chrono>
#include <thread>
#include <vector>

namespace platform::testing {

class BatteryListener : public NSObject {
public:
    static Ref<BatteryListener> create() { return adoptRef(*new BatteryListener); }
    // The notification centre is shared and can outlive the listener, so the registrations made in
    // the constructor are taken back here.
    ~BatteryListener() override { NSNotificationCenter::defaultCenter().removeObserver(*this); }

    // `std::to_string` writes a float with six decimals, so a level of 0.8 is recorded as "level
    // 0.800000".
    void levelChanged(NSNotification*) { posts.push_back("level " + std::to_string(UIDevice::currentDevice().batteryLevel())); }
    void stateChanged(NSNotification*) { posts.push_back("state " + std::to_string(UIDevice::currentDevice().batteryState())); }

    std::vector<std::string> posts;

private:
    BatteryListener()
    {
        auto& center = NSNotificationCenter::defaultCenter();
        center.addObserver(*this, &BatteryListener::levelChanged, UIDeviceBatteryLevelDidChangeNotification, nullptr);
        center.addObserver(*this, &BatteryListener::stateChanged, UIDeviceBatteryStateDidChangeNotification, nullptr);
    }
};

using UIDeviceTest = DeviceFixture;

TEST_F(UIDeviceTest, ReportsUnknownUntilMonitoringIsOn)
{
    // The battery has real values from the start, so the unknown state and the -1 below come from
    // monitoring being off.
    setBattery(UIDeviceBatteryStateCharging, 0.95f);
    auto& device = UIDevice::currentDevice();
    EXPECT_EQ(device.batteryLevel(), -1.0f);
    EXPECT_EQ(device.batteryState(), UIDeviceBatteryStateUnknown);

    device.setBatteryMonitoringEnabled(true);
    EXPECT_EQ(device.batteryLevel(), 0.95f);
    EXPECT_EQ(device.batteryState(), UIDeviceBatteryStateCharging);
}

TEST_F(UIDeviceTest, PostsOnlyWhatChangedAndOnlyWhileMonitoring)
{
    auto listener = BatteryListener::create();
    changeBattery(UIDeviceBatteryStateCharging, 0.9f);
    EXPECT_TRUE(listener->posts.empty()) << "monitoring is off";

    UIDevice::currentDevice().setBatteryMonitoringEnabled(true);
    EXPECT_TRUE(listener->posts.empty()) << "switching on posts nothing";

    // Going from charging at 0.9 to unplugged at 0.9 posts only the state. The repeated call posts
    // nothing, and the drop to 0.8 posts only the level.
    changeBattery(UIDeviceBatteryStateUnplugged, 0.9f);
    changeBattery(UIDeviceBatteryStateUnplugged, 0.9f);
    changeBattery(UIDeviceBatteryStateUnplugged, 0.8f);
    // Both values change here, which fixes the order: state first, then level.
    changeBattery(UIDeviceBatteryStateCharging, -1.0f);
    EXPECT_EQ(listener->posts, (std::vector<std::string> { "state 1", "level 0.800000", "state 2", "level -1.000000" }));

    listener->posts.clear();
    UIDevice::currentDevice().setBatteryMonitoringEnabled(false);
    changeBattery(UIDeviceBatteryStateFull, 1.0f);
    EXPECT_TRUE(listener->posts.empty());
}

TEST_F(UIDeviceTest, NoticesTheSimulatedBatteryChangingWithoutBeingTold)
{
    auto listener = BatteryListener::create();
    UIDevice::currentDevice().setBatteryMonitoringEnabled(true);
    setBattery(UIDeviceBatteryStateCharging, 0.5f);

    // The file event arrives on the watcher's thread; wait for its hand-over.
    for (int attempt = 0; attempt < 500 && listener->posts.empty(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        loop().runPending();
    }
    EXPECT_EQ(listener->posts, (std::vector<std::string> { "state 2" }));
    EXPECT_EQ(UIDevice::currentDevice().batteryState(), UIDeviceBatteryStateCharging);
}

TEST_F(UIDeviceTest, SlowPollCatchesAChangeNobodyAnnounced)
{
    UIDevice::currentDevice().setBatteryMonitoringEnabled(true);
    // A new folder tree: nothing watches it until the poll looks again.
    auto listener = BatteryListener::create();
    // Monitoring is already on when the tree is deleted and made anew, so watches on the old
    // folders do not cover the new ones.
    std::filesystem::remove_all(deviceRoot() / "sys");
    setBattery(UIDeviceBatteryStateFull, 1.0f);
    // The extra half second takes the loop past one full poll interval.
    loop().runUntil(UIDevice::pollInterval + 0.5);
    ASSERT_FALSE(listener->posts.empty());
    EXPECT_EQ(UIDevice::currentDevice().batteryState(), UIDeviceBatteryStateFull);
}

}
