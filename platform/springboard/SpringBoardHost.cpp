/*
 * Runs one SpringBoard: it creates the controllers, publishes them as shared instances, puts the
 * lock screen over the wallpaper and keeps its clock moving. start() fixes the order, from device
 * folder and clock through class registration and add-ons to the first lock. lock() and unlock()
 * create and release the lock screen's view, and a task that reschedules itself lays the view out
 * again at each minute. The destructor stops tasks and battery updates first, and clears the
 * shared instances once the programs have ended.
 */
#include "SpringBoardHost.h"

#include "SBApplication.h"
#include "Wallpaper.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/render/LayerTreeRenderer.h"
#include "platform/runtime/MessageSend.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"

#include <cmath>

namespace platform {

namespace {

// Whether a host runs; the controllers' shared instances are its own.
bool s_hostRunning = false;

void registerSpringBoardClasses()
{
    for (Class cls : { SBLockScreenView::classObject(), SBLockScreenBatteryChargingViewController::classObject(),
             SBDeviceLockController::classObject(), SBApplicationController::classObject(), SBApplication::classObject(),
             SBUIController::classObject() })
        PLATFORM_ASSERT(cls, "a SpringBoard class failed to register");
}

void useClock(SpringBoardOptions::Clock clock)
{
    auto& loop = RunLoop::main();
    bool wantsVirtual = clock == SpringBoardOptions::Clock::Virtual;
    // A clock already of the wanted kind is left alone, so a virtual clock that has moved on keeps
    // its time instead of going back to 0.
    if (loop.clock().isVirtual() == wantsVirtual)
        return;
    if (wantsVirtual)
        loop.useVirtualClock(0);
    else
        loop.useRealClock();
}

}

ProcessIdentity SpringBoardHost::processIdentity()
{
    return { "SpringBoard", { "com.apple.springboard", "com.apple.UIKit", "com.apple.QuartzCore", "com.apple.Foundation" } };
}

std::unique_ptr<SpringBoardHost> SpringBoardHost::start(SpringBoardOptions options)
{
    assertIsMainThread();
    PLATFORM_ASSERT(!s_hostRunning, "only one SpringBoard runs at a time");
    // The fallback is filled in before the options move into the host, which gives this folder to
    // its controllers.
    if (options.deviceRoot.empty())
        options.deviceRoot = platform::deviceRoot();
    setDeviceRoot(options.deviceRoot);
    useClock(options.clock);

    registerSpringBoardClasses();
    // Must come before the forwarder is created, since that needs monitoring on and takes the
    // values it finds as already forwarded.
    UIDevice::currentDevice().setBatteryMonitoringEnabled(true);
    std::unique_ptr<SpringBoardHost> host(new SpringBoardHost(std::move(options)));
    // The add-ons come after the classes they hook and before SpringBoard's own work.
    host->m_libraries = loadSubstrateLibraries(host->m_deviceRoot, processIdentity());
    host->m_batteryForwarder = BatteryStatusForwarder::create(host->m_batteryController).ptr();
    host->lock();
    host->scheduleClockTick();
    return host;
}

SpringBoardHost::SpringBoardHost(SpringBoardOptions options)
    : m_options(std::move(options))
    , m_deviceRoot(m_options.deviceRoot)
    , m_deviceLockController(SBDeviceLockController::create(
          m_options.passcodeLocked ? SBDeviceLockController::Passcode::Locked : SBDeviceLockController::Passcode::Unlocked))
    , m_applicationController(SBApplicationController::create(m_deviceRoot))
    , m_interfaceController(SBUIController::create(m_deviceRoot,
          m_options.launchApplications ? SBUIController::Launching::On : SBUIController::Launching::Off))
    , m_batteryController(SBLockScreenBatteryChargingViewController::create(m_options.batteryViewHidden
              ? SBLockScreenBatteryChargingViewController::BatteryView::Hidden
              : SBLockScreenBatteryChargingViewController::BatteryView::Shown))
    , m_screen(makeWallpaperView(UIScreen::mainScreen().bounds()))
{
    s_hostRunning = true;
    SBDeviceLockController::setSharedController(m_deviceLockController.ptr());
    SBApplicationController::setSharedInstance(m_applicationController.ptr());
    SBUIController::setSharedInstance(m_interfaceController.ptr());
    // Observers are borrowed. The options keep the pointers so that the destructor can remove the
    // same ones, and each observer must outlive the host.
    for (auto* observer : m_options.observers)
        m_interfaceController->addObserver(*observer);
}

SpringBoardHost::~SpringBoardHost()
{
    // The waiting clock tick captures `this`, so it must be cancelled before the host is gone.
    RunLoop::main().cancelTagged(this);
    if (m_batteryForwarder)
        m_batteryForwarder->stop();
    // The lock screen's teardown still reaches the add-ons' hooks.
    unlock();
    for (auto* observer : m_options.observers)
        m_interfaceController->removeObserver(*observer);
    // An explicit call ends the programs here even if someone else still holds the controller.
    m_interfaceController->terminateApplications();
    SBDeviceLockController::setSharedController(nullptr);
    SBApplicationController::setSharedInstance(nullptr);
    SBUIController::setSharedInstance(nullptr);
    s_hostRunning = false;
}

void SpringBoardHost::lock()
{
    // Locking again keeps the view that is already up.
    if (m_lockScreenView)
        return;
    Ref<SBLockScreenView> view = SBLockScreenView::create(UIScreen::mainScreen().bounds());
    m_lockScreenView = view.ptr();
    m_screen->addSubview(view);
    bool charging = UIDevice::currentDevice().batteryState() == UIDeviceBatteryStateCharging;
    m_batteryController->lockScreenDidAppear(*view->foregroundLockView(), charging);
    // Laying out at once gives the new view its frames and clock text before the caller goes on.
    m_screen->layoutIfNeeded();
}

void SpringBoardHost::unlock()
{
    if (!m_lockScreenView)
        return;
    // The battery label leaves the view first; the controller keeps it for the next lock.
    m_batteryController->lockScreenDidDisappear();
    m_lockScreenView->removeFromSuperview();
    // SpringBoard's last reference: the view's dealloc runs through the method table.
    m_lockScreenView = nullptr;
}

void SpringBoardHost::scheduleClockTick()
{
    auto& loop = RunLoop::main();
    double wallTime = loop.clock().timeIntervalSince1970();
    // At 125 seconds the remainder is 5, so the tick is due in 55, at 180. At 119.8 the remaining
    // 0.2 is extended to 60.2, which also gives 180. Working from wall time on each tick keeps
    // delays from adding up.
    double untilNextMinute = 60 - std::fmod(wallTime, 60);
    // A tick that ran a hair early must not come again at once.
    if (untilNextMinute < 0.5)
        untilNextMinute += 60;
    // The wait comes from wall time but is added to now(), the scale on which the loop schedules.
    loop.scheduleAt(loop.clock().now() + untilNextMinute, [this] { clockTick(); }, this);
}

void SpringBoardHost::clockTick()
{
    // While unlocked there is nothing to lay out, but the ticks go on so that a later lock screen
    // is kept current too.
    if (m_lockScreenView) {
        m_lockScreenView->setNeedsLayout();
        m_screen->layoutIfNeeded();
    }
    scheduleClockTick();
}

RenderedImage SpringBoardHost::renderScreen() const
{
    // Any pending layout is done first, so the image does not show old frames or texts.
    m_screen->layoutIfNeeded();
    auto& screen = UIScreen::mainScreen();
    return renderLayerTree(m_screen->layer(), RunLoop::main().clock().now(), screen.bounds().size, screen.scale());
}

bool SpringBoardHost::writeScreenshot(const std::filesystem::path& png) const
{
    return renderScreen().writePNG(png);
}

}
