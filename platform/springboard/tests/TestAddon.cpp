// A stand-in add-on: hooks SpringBoard's lock-screen methods with
// MSHookMessageEx, as the real one does, records each call and calls on.

#include "TestAddonRecord.h"

#include "platform/foundation/NSNotification.h"
#include "platform/foundation/NSNumber.h"
#include "platform/runtime/MessageSend.h"
#include "platform/substrate/MSHookMessageEx.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIView.h"

#include <cstdlib>
#include <fstream>

using namespace platform;
using platform::testing::TestAddonRecord;

namespace {

// Filled by the hooks below and by initialise(), and read from outside through the exported
// function at the end.
TestAddonRecord s_record;
// Each slot holds what its hook calls on to. initialise() has it filled before the hook can be
// reached, so the hooks call through it without a null check.
IMP s_layoutSubviews = nullptr;
IMP s_dealloc = nullptr;
IMP s_batteryStatusChanged = nullptr;
IMP s_batteryVisible = nullptr;

void layoutSubviews(id self, SEL sel)
{
    // The original runs first, so the height read below is the one this layout pass produced.
    callImplementation(s_layoutSubviews, self, sel);
    // Looked up by name on the receiver's runtime class. A class without the field gives a null
    // Ivar, whose offset must not be asked for; that case is recorded as -1, like a null field.
    Ivar field = class_getInstanceVariable(object_getClass(self), "_foregroundLockView");
    auto* foreground = field ? *reinterpret_cast<UIView**>(reinterpret_cast<char*>(self) + ivar_getOffset(field)) : nullptr;
    s_record.layoutReceivers.push_back(self);
    s_record.foregroundHeights.push_back(foreground ? foreground->frame().size.height : -1);
    // The size is 1 only straight after the first push, so later passes leave the ready file
    // alone.
    if (s_record.layoutReceivers.size() == 1) {
        if (const char* readyFile = std::getenv(platform::testing::testAddonReadyFileVariable))
            std::ofstream(readyFile) << "laid out\n";
    }
}

void dealloc(id self, SEL sel)
{
    // Recorded before calling on, because the original may destroy self and its class could not be
    // read afterwards.
    s_record.deallocOfLockScreenView.push_back(object_getClass(self) == objc_getClass("SBLockScreenView"));
    callImplementation(s_dealloc, self, sel);
}

void batteryStatusChanged(id self, SEL sel, NSObject* notification)
{
    auto* change = dynamic_cast<NSNotification*>(notification);
    NSObject* value = change && change->userInfo() ? change->userInfo()->valueForKey("IsCharging") : nullptr;
    // Keeps three outcomes apart: charging, not charging, and no value, which covers a missing
    // notification, user info or key.
    s_record.batteryStatusChanges.push_back(value ? std::optional<bool>(boolValueOf(value)) : std::nullopt);
    callImplementation(s_batteryStatusChanged, self, sel, notification);
}

bool batteryVisible(id self, SEL sel)
{
    // The answer goes back unchanged, so recording does not alter what the caller sees.
    bool visible = callImplementation<bool>(s_batteryVisible, self, sel);
    s_record.batteryVisibleAnswers.push_back(visible);
    return visible;
}

// Runs inside dlopen, before the loader gets its handle, so the host's classes must already be
// registered.
[[gnu::constructor]] void initialise()
{
    Class lockScreenView = objc_getClass("SBLockScreenView");
    Class chargingController = objc_getClass("SBLockScreenBatteryChargingViewController");
    // A missing class shows up as false here; hooking a null class merely warns and installs
    // nothing.
    s_record.classesFoundAtLoad = lockScreenView && chargingController && objc_getClass("SBDeviceLockController")
        && objc_getClass("SBApplicationController") && objc_getClass("SBUIController");
    s_record.monitoringOnAtLoad = UIDevice::currentDevice().isBatteryMonitoringEnabled();
    MSHookMessageEx(lockScreenView, selector("layoutSubviews"), reinterpret_cast<IMP>(&layoutSubviews), &s_layoutSubviews);
    MSHookMessageEx(lockScreenView, selector("dealloc"), reinterpret_cast<IMP>(&dealloc), &s_dealloc);
    MSHookMessageEx(chargingController, selector("_batteryStatusChanged:"), reinterpret_cast<IMP>(&batteryStatusChanged), &s_batteryStatusChanged);
    MSHookMessageEx(chargingController, selector("batteryVisible"), reinterpret_cast<IMP>(&batteryVisible), &s_batteryVisible);
}

}

// C linkage keeps the symbol's name equal to testAddonRecordSymbol. The pointer is to the live
// record, so later calls to the hooks show through it.
extern "C" [[gnu::visibility("default")]] TestAddonRecord* springBoardTestAddonRecord()
{
    return &s_record;
}
