#pragma once

// The lock screen's battery-charging view controller. SpringBoard hands it
// each battery update as one "_batteryStatusChanged:" message whose
// notification's user info holds "IsCharging" (an NSNumber bool), and asks
// it "batteryVisible"; both go through the method table, so an add-on that
// replaces them sees every call.
//
// Its own handling shows "Charging" in its small battery view while the
// update says so, and nothing otherwise. The battery view is visible while
// the lock screen is up, unless SpringBoard was told to keep it hidden.
// Main thread only.

#include "platform/foundation/NSNotification.h"
#include "platform/uikit/UILabel.h"

namespace platform {

class SBLockScreenBatteryChargingViewController final : public NSObject {
    PLATFORM_OBJECT(SBLockScreenBatteryChargingViewController, NSObject)
public:
    enum class BatteryView { Shown, Hidden };

    [[nodiscard]] static Ref<SBLockScreenBatteryChargingViewController> create(BatteryView);

    // The key of the notification's user info that says whether the battery charges.
    static constexpr const char* isChargingKey = "IsCharging";
    [[nodiscard]] static Ref<NSNotification> batteryStatusNotification(bool isCharging);

    // _batteryStatusChanged:; a notification without the key counts as not charging.
    void batteryStatusChanged(NSNotification*);
    // batteryVisible
    [[nodiscard]] bool batteryVisible() const;

    // The lock screen shows the battery view while it is up.
    [[nodiscard]] UILabel& batteryView() const { return m_batteryView; }
    void lockScreenDidAppear(UIView& container, bool isCharging);
    void lockScreenDidDisappear();

private:
    explicit SBLockScreenBatteryChargingViewController(BatteryView);
    void showCharging(bool);

    Ref<UILabel> m_batteryView;
    BatteryView m_visibility;
    bool m_lockScreenUp { false };
};

}
