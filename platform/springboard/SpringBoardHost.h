#pragma once

// Runs SpringBoard in a device folder. Starting registers SpringBoard's
// classes, switches the device's battery monitoring on, loads the add-ons
// whose filter files admit SpringBoard (so each finds the classes it hooks
// before SpringBoard's own work begins), then puts the lock screen up,
// locked, and keeps its clock going minute by minute.
//
// All of it runs on the main run loop. At most one host runs at a time: it
// is the one the controllers' "sharedController" and "sharedInstance" give.
// The working directory is the caller's business; SpringBoard on the device
// runs with the device folder's top as its working directory.

#include "BatteryStatusForwarder.h"
#include "SBApplicationController.h"
#include "SBDeviceLockController.h"
#include "SBLockScreenBatteryChargingViewController.h"
#include "SBLockScreenView.h"
#include "SBUIController.h"
#include "SpringBoardOptions.h"

#include "platform/foundation/RunLoop.h"
#include "platform/render/RenderedImage.h"
#include "platform/substrate/SubstrateLoader.h"

#include <memory>
#include <vector>

namespace platform {

class SpringBoardHost {
public:
    [[nodiscard]] static std::unique_ptr<SpringBoardHost> start(SpringBoardOptions);
    ~SpringBoardHost();
    SpringBoardHost(const SpringBoardHost&) = delete;
    SpringBoardHost& operator=(const SpringBoardHost&) = delete;

    // Who SpringBoard is to the add-ons' filter files.
    [[nodiscard]] static ProcessIdentity processIdentity();

    // Unlocking takes the lock screen down and releases it; locking puts up
    // a new one and lays it out. Each does nothing when already so.
    void unlock();
    void lock();
    [[nodiscard]] bool isLocked() const { return static_cast<bool>(m_lockScreenView); }

    // The run loop, until a time on its clock or, on the real clock, until stopped.
    void runUntil(double time) { RunLoop::main().runUntil(time); }
    void run() { RunLoop::main().run(); }

    // The whole screen as it shows at the run loop's current time, at the
    // screen's scale (320 x 568 points, 640 x 1136 pixels).
    [[nodiscard]] RenderedImage renderScreen() const;
    [[nodiscard]] bool writeScreenshot(const std::filesystem::path& png) const;

    [[nodiscard]] const std::filesystem::path& deviceRoot() const { return m_deviceRoot; }
    [[nodiscard]] const std::vector<LoadedLibrary>& loadedLibraries() const { return m_libraries; }
    [[nodiscard]] SBLockScreenView* lockScreenView() const { return m_lockScreenView.get(); }
    [[nodiscard]] SBLockScreenBatteryChargingViewController& batteryChargingController() const { return m_batteryController; }
    [[nodiscard]] SBDeviceLockController& deviceLockController() const { return m_deviceLockController; }
    [[nodiscard]] SBApplicationController& applicationController() const { return m_applicationController; }
    [[nodiscard]] SBUIController& interfaceController() const { return m_interfaceController; }
    [[nodiscard]] UIView& screenView() const { return m_screen; }

private:
    explicit SpringBoardHost(SpringBoardOptions);
    void scheduleClockTick();
    void clockTick();

    SpringBoardOptions m_options;
    std::filesystem::path m_deviceRoot;
    Ref<SBDeviceLockController> m_deviceLockController;
    Ref<SBApplicationController> m_applicationController;
    Ref<SBUIController> m_interfaceController;
    Ref<SBLockScreenBatteryChargingViewController> m_batteryController;
    std::vector<LoadedLibrary> m_libraries;
    RefPtr<BatteryStatusForwarder> m_batteryForwarder;
    Ref<UIView> m_screen;
    RefPtr<SBLockScreenView> m_lockScreenView;
};

}
