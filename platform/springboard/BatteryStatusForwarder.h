#pragma once

// Hands each battery update of the device to the lock screen's battery
// controller as exactly one "_batteryStatusChanged:" message, sent through
// the method table from a main-queue task. The device announces an update
// as up to two notifications, state then level, posted one right after the
// other once both new values are stored; the second of a pair finds the
// values it already forwarded and adds nothing. Nothing is sent at start.
// Main thread only.

#include "SBLockScreenBatteryChargingViewController.h"

#include "platform/uikit/UIDevice.h"

namespace platform {

class BatteryStatusForwarder final : public NSObject {
public:
    // Starts listening; the device's battery monitoring must be on.
    [[nodiscard]] static Ref<BatteryStatusForwarder> create(SBLockScreenBatteryChargingViewController&);
    ~BatteryStatusForwarder() override;

    // Stops listening and drops updates not yet handed over.
    void stop();

private:
    explicit BatteryStatusForwarder(SBLockScreenBatteryChargingViewController&);
    void batteryDidChange(NSNotification*);

    Ref<SBLockScreenBatteryChargingViewController> m_controller;
    UIDeviceBatteryState m_forwardedState;
    float m_forwardedLevel;
    bool m_listening { true };
};

}
