/*
 * Turns the device's battery notifications into messages for the lock screen's battery controller.
 * create() registers one handler for both the state and the level notification. The handler
 * compares the device's values with the last pair it forwarded, and a difference becomes a task on
 * the main run loop that sends the message. Each task carries this object as its tag, so stop()
 * can cancel the ones still waiting.
 */
#include "BatteryStatusForwarder.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/MessageSend.h"

namespace platform {

Ref<BatteryStatusForwarder> BatteryStatusForwarder::create(SBLockScreenBatteryChargingViewController& controller)
{
    Ref<BatteryStatusForwarder> forwarder = adoptRef(*new BatteryStatusForwarder(controller));
    auto& center = NSNotificationCenter::defaultCenter();
    NSObject* device = &UIDevice::currentDevice();
    center.addObserver(forwarder.get(), &BatteryStatusForwarder::batteryDidChange, UIDeviceBatteryStateDidChangeNotification, device);
    center.addObserver(forwarder.get(), &BatteryStatusForwarder::batteryDidChange, UIDeviceBatteryLevelDidChangeNotification, device);
    return forwarder;
}

// Starting from the current values means that a first notification which changes neither of them
// is ignored.
BatteryStatusForwarder::BatteryStatusForwarder(SBLockScreenBatteryChargingViewController& controller)
    : m_controller(controller)
    , m_forwardedState(UIDevice::currentDevice().batteryState())
    , m_forwardedLevel(UIDevice::currentDevice().batteryLevel())
{
}

BatteryStatusForwarder::~BatteryStatusForwarder()
{
    stop();
}

void BatteryStatusForwarder::stop()
{
    // The flag makes a second call, such as the destructor's after an explicit stop(), do nothing.
    if (!std::exchange(m_listening, false))
        return;
    NSNotificationCenter::defaultCenter().removeObserver(*this);
    RunLoop::main().cancelTagged(this);
}

void BatteryStatusForwarder::batteryDidChange(NSNotification*)
{
    auto& device = UIDevice::currentDevice();
    UIDeviceBatteryState state = device.batteryState();
    float level = device.batteryLevel();
    if (state == m_forwardedState && level == m_forwardedLevel)
        return;
    m_forwardedState = state;
    m_forwardedLevel = level;

    // A change of level alone also sends a message, and any state other than Charging gives false.
    Ref<NSNotification> notification = SBLockScreenBatteryChargingViewController::batteryStatusNotification(state == UIDeviceBatteryStateCharging);
    auto& loop = RunLoop::main();
    // A task rather than a call: every observer of the device hears the
    // update before the lock screen's controller handles it.
    loop.scheduleAt(loop.clock().now(), [controller = m_controller, notification] {
        static SEL s_batteryStatusChanged = selector("_batteryStatusChanged:");
        msgSend(controller.ptr(), s_batteryStatusChanged, notification.ptr());
    }, this);
}

}
