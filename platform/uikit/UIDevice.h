#pragma once

// The device object, one per process: battery level and state, and while
// battery monitoring is on, a notification on the main thread whenever one
// of them changes. While monitoring is off the level reads -1 and the state
// unknown, as on the phone.
//
// The facts come from the device folder's simulated battery when it has
// one, else from the host's power-supply tree. Changes are learnt from the
// kernel's uevents or file events on the simulated tree, plus a slow poll;
// a simulator that rewrites the simulated battery says so at once with
// batterySourceDidChange(), as the kernel's uevent would. Main thread only.

#include "platform/foundation/NSTimer.h"
#include "platform/power/PowerSupplyTree.h"
#include "platform/runtime/NSObject.h"

#include <filesystem>
#include <memory>

namespace platform {

namespace power {
class PowerSupplyWatcher;
}

enum UIDeviceBatteryState : int {
    UIDeviceBatteryStateUnknown = 0,
    UIDeviceBatteryStateUnplugged = 1,
    UIDeviceBatteryStateCharging = 2,
    UIDeviceBatteryStateFull = 3,
};

inline constexpr const char* UIDeviceBatteryLevelDidChangeNotification = "UIDeviceBatteryLevelDidChangeNotification";
inline constexpr const char* UIDeviceBatteryStateDidChangeNotification = "UIDeviceBatteryStateDidChangeNotification";

class UIDevice final : public NSObject {
    PLATFORM_OBJECT(UIDevice, NSObject)
public:
    [[nodiscard]] static UIDevice& currentDevice();

    void setBatteryMonitoringEnabled(bool);
    [[nodiscard]] bool isBatteryMonitoringEnabled() const { return m_monitoring; }
    [[nodiscard]] float batteryLevel() const;
    [[nodiscard]] UIDeviceBatteryState batteryState() const;

    // Reads the battery again and posts what changed: the state notification
    // first, then the level's, each only when its value changed.
    void batterySourceDidChange();

    // Seconds between the slow polls that back up the change events.
    static constexpr double pollInterval = 30;

    // Monitoring off, watcher gone, values forgotten; for tests that reset
    // the run loop between cases.
    void resetForTesting();

private:
    UIDevice() = default;
    ~UIDevice() override;

    void startWatching(const power::PowerSupplyTree&);
    void stopWatching();
    void poll(NSTimer*);

    bool m_monitoring { false };
    float m_level { -1 };
    UIDeviceBatteryState m_state { UIDeviceBatteryStateUnknown };
    std::filesystem::path m_watchedFolder;
    std::unique_ptr<power::PowerSupplyWatcher> m_watcher;
    RefPtr<NSTimer> m_pollTimer;
};

}
