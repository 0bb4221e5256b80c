/*
 * Adds a charging view to SpringBoard's lock screen and opens an application when a battery
 * notification reports charging. The hooks are installed at load time, and each replacement also
 * calls the implementation it replaced. The first layout pass that finds cv null builds the view,
 * and the lock screen view's dealloc releases it. Battery notifications take a separate path, from
 * the charging controller through openMain to the activation call.
 */
#include "Quorvel.h"

#include "BuildSettings.h"
#include "SpringBoardActivation.h"
#include "ZQChargingView.h"

#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNotification.h"
#include "platform/foundation/NSNumber.h"
#include "platform/runtime/MessageSend.h"
#include "platform/substrate/MSHookMessageEx.h"

#include <utility>

using namespace platform;

// Owns one reference, taken over with leakRef and given back in lockScreenDealloc. While it is
// set, layout passes build no second view.
ZQChargingView* cv = nullptr;

namespace {

// What each replaced method did before; filled by the hooking framework.
IMP s_layoutSubviews = nullptr;
IMP s_dealloc = nullptr;
IMP s_batteryStatusChanged = nullptr;
IMP s_batteryVisible = nullptr;

constexpr double overlayWidth = 320;

// Reads the field straight from the object's memory at the runtime's offset and takes no reference
// to the view.
UIView* foregroundViewOf(id lockScreenView, Ivar field)
{
    auto* base = reinterpret_cast<char*>(lockScreenView);
    return *reinterpret_cast<UIView**>(base + ivar_getOffset(field));
}

void lockScreenLayoutSubviews(id self, SEL sel)
{
    callImplementation(s_layoutSubviews, self, sel);
    if (cv)
        return;
    // If the class has no such variable nothing is built, and the next pass looks again.
    Ivar field = class_getInstanceVariable(object_getClass(self), "_foregroundLockView");
    if (!field)
        return;
    UIView* foreground = foregroundViewOf(self, field);
    // A missing foreground view has no height, as a message to null gives zero.
    CGFloat height = foreground ? foreground->frame().size.height : 0;
    cv = ZQChargingView::initWithFrame(CGRectMake(0, 0, overlayWidth, height)).leakRef();
    if (foreground && cv)
        foreground->addSubview(*cv);
}

void lockScreenDealloc(id self, SEL sel)
{
    // cv is cleared before the reference is dropped, so a later lock screen view can build a new
    // one.
    if (ZQChargingView* view = std::exchange(cv, nullptr))
        view->deref();
    // Comes last, because self must not be used after its original dealloc.
    callImplementation(s_dealloc, self, sel);
}

bool isChargingChange(NSObject* notification)
{
    // A null argument or an object of another class gives null here and counts as no charging.
    auto* change = dynamic_cast<NSNotification*>(notification);
    if (!change || !change->userInfo())
        return false;
    return boolValueOf(change->userInfo()->valueForKey("IsCharging"));
}

void batteryStatusChanged(id self, SEL sel, NSObject* notification)
{
    static SEL s_batteryVisibleSelector = selector("batteryVisible");
    static SEL s_openMain = selector("openMain");
    // Sent as a message, so it goes through the batteryVisible hook; the notification is examined
    // only if the answer is true.
    if (msgSend<bool>(self, s_batteryVisibleSelector) && isChargingChange(notification))
        msgSend(self, s_openMain);
    callImplementation(s_batteryStatusChanged, self, sel, notification);
}

bool batteryVisible(id self, SEL sel)
{
    return callImplementation<bool>(s_batteryVisible, self, sel);
}

void openMain(id, SEL)
{
    activateApplicationUnlessPasscodeLocked(settings::FreeEditionBundleIdentifier);
}

[[gnu::constructor]] void quorvelInitialise()
{
    Class lockScreenView = objc_getClass("SBLockScreenView");
    MSHookMessageEx(lockScreenView, selector("layoutSubviews"), reinterpret_cast<IMP>(&lockScreenLayoutSubviews), &s_layoutSubviews);
    MSHookMessageEx(lockScreenView, selector("dealloc"), reinterpret_cast<IMP>(&lockScreenDealloc), &s_dealloc);
    Class chargingController = objc_getClass("SBLockScreenBatteryChargingViewController");
    MSHookMessageEx(chargingController, selector("_batteryStatusChanged:"), reinterpret_cast<IMP>(&batteryStatusChanged), &s_batteryStatusChanged);
    MSHookMessageEx(chargingController, selector("batteryVisible"), reinterpret_cast<IMP>(&batteryVisible), &s_batteryVisible);
    // Added as a new method, not a replacement, so there is no earlier implementation to save.
    class_addMethod(chargingController, selector("openMain"), reinterpret_cast<IMP>(&openMain), "v@:");
}

}
