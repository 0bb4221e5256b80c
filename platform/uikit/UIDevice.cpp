/*
 * Keeps a cached battery reading fresh while monitoring is on. Turning it on takes a first
 * reading, then starts a watcher and a timer. Both lead to batterySourceDidChange(), which reads
 * again, compares with the cached values and posts the differences. The watcher's callback touches
 * no member from its own thread; it only queues work on the main run loop.
 */
#include "UIDevice.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/power/PowerSupplyWatcher.h"
#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UIDevice)

namespace {

// Built anew for each use, so batterySourceDidChange() can notice that the supply folder has
// changed.
power::PowerSupplyTree currentTree()
{
    return power::PowerSupplyTree::forDeviceRoot(deviceRoot());
}

}

UIDevice& UIDevice::currentDevice()
{
    // Lives as long as the process, as the phone's device object does.
    static UIDevice* s_device = adoptRef(*new UIDevice).leakRef();
    return *s_device;
}

// Defined here because the header only forward-declares PowerSupplyWatcher, and unique_ptr needs
// the complete type to delete it.
UIDevice::~UIDevice() = default;

void UIDevice::setBatteryMonitoringEnabled(bool enabled)
{
    assertIsMainThread();
    // Enabling twice neither reads again nor restarts the watcher and timer.
    if (enabled == m_monitoring)
        return;
    m_monitoring = enabled;
    if (!enabled) {
        stopWatching();
        return;
    }
    auto tree = currentTree();
    auto reading = tree.read();
    // Stored without posting: this reading is the baseline that later ones are compared with.
    m_level = reading.level;
    // The cast relies on the reading's state using the same numbers as this enum, 0 for unknown up
    // to 3 for full.
    m_state = static_cast<UIDeviceBatteryState>(reading.state);
    startWatching(tree);
}

float UIDevice::batteryLevel() const
{
    return m_monitoring ? m_level : -1.0f;
}

UIDeviceBatteryState UIDevice::batteryState() const
{
    return m_monitoring ? m_state : UIDeviceBatteryStateUnknown;
}

void UIDevice::batterySourceDidChange()
{
    assertIsMainThread();
    // A call the watcher queued earlier can still arrive after monitoring was turned off.
    if (!m_monitoring)
        return;
    auto tree = currentTree();
    // The watcher is bound to the tree it was made with, so a supply that appears, goes or moves
    // needs a new one.
    if (tree.supplyFolder() != m_watchedFolder)
        startWatching(tree);
    auto reading = tree.read();
    auto state = static_cast<UIDeviceBatteryState>(reading.state);
    bool stateChanged = state != m_state;
    bool levelChanged = reading.level != m_level;
    m_state = state;
    m_level = reading.level;

    // Observers may read both values, so both are stored before either is posted.
    auto& center = NSNotificationCenter::defaultCenter();
    if (stateChanged)
        center.postNotificationName(UIDeviceBatteryStateDidChangeNotification, this);
    if (levelChanged)
        center.postNotificationName(UIDeviceBatteryLevelDidChangeNotification, this);
}

void UIDevice::startWatching(const power::PowerSupplyTree& tree)
{
    // Drops the old pair first, so a restart never leaves two timers polling.
    stopWatching();
    m_watchedFolder = tree.supplyFolder();
    // The watcher calls from its own thread; the reading happens on the main one.
    m_watcher = std::make_unique<power::PowerSupplyWatcher>(tree, [] {
        RunLoop::main().dispatch([] { UIDevice::currentDevice().batterySourceDidChange(); });
    });
    m_pollTimer = NSTimer::scheduledTimerWithTimeInterval(pollInterval, Ref<UIDevice>(*this), &UIDevice::poll, nullptr, true).ptr();
}

void UIDevice::stopWatching()
{
    m_watcher.reset();
    if (m_pollTimer)
        m_pollTimer->invalidate();
    m_pollTimer = nullptr;
    m_watchedFolder.clear();
}

void UIDevice::poll(NSTimer*)
{
    batterySourceDidChange();
}

void UIDevice::resetForTesting()
{
    // Does not go through the setter, which would return early when monitoring is already off.
    m_monitoring = false;
    stopWatching();
    m_level = -1;
    m_state = UIDeviceBatteryStateUnknown;
}

}
