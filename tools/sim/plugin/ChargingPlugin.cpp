/*
 * Draws the charging view at one moment of a virtual clock and writes it as a PNG. The clock, the
 * device root, the bundle path and the starting battery are all set before the view is made, so
 * that it starts from them. The battery changes are then queued on the main run loop, which is run
 * up to the moment to draw.
 */
#include "ChargingPlugin.h"

#include "ZQChargingView.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/RunLoop.h"
#include "platform/render/LayerTreeRenderer.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIScreen.h"

#include <cstdio>

using namespace platform;

namespace {

void applyBattery(const std::filesystem::path& deviceRoot, const power::SimulatedBatteryValue& battery)
{
    power::writeSimulatedBattery(deviceRoot, battery);
    // What the kernel's uevent does for a real battery.
    UIDevice::currentDevice().batterySourceDidChange();
}

}

// Looked up by the name in renderChargingSymbol, hence the C linkage and default visibility. The
// compiler cannot check that lookup, so name and parameters must be kept in step with
// ChargingPlugin.h by hand.
extern "C" [[gnu::visibility("default")]] int quorvaneSimRenderCharging(const sim::RenderChargingOptions& options, const std::filesystem::path& deviceRoot)
{
    auto& loop = RunLoop::main();
    loop.useVirtualClock(0);
    setDeviceRoot(deviceRoot);
    UIImage::setMainBundlePath(deviceRoot / "Applications/Quorvane_Free.app");
    power::writeSimulatedBattery(deviceRoot, options.battery);

    auto view = ZQChargingView::initWithFrame(CGRectMake(0, 0, options.size.width, options.size.height));
    if (!view) {
        std::fprintf(stderr, "quorvane-sim: the charging view could not be made\n");
        return 1;
    }
    for (auto& change : options.changes)
        loop.scheduleAt(change.atSeconds, [deviceRoot, battery = change.battery] { applyBattery(deviceRoot, battery); });
    loop.runUntil(options.atSeconds);

    auto image = renderLayerTree(view->layer(), options.atSeconds, options.size, UIScreen::mainScreen().scale());
    if (!image.writePNG(options.out)) {
        std::fprintf(stderr, "quorvane-sim: cannot write %s\n", options.out.c_str());
        return 1;
    }
    return 0;
}
