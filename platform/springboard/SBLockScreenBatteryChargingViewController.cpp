/*
 * Keeps a one-line label in step with the battery and places it on the lock screen while that is
 * up. An update arrives as a notification whose user info is unpacked here, whereas the lock
 * screen's appearance passes the charging flag directly; both end in showCharging().
 * batteryStatusNotification() builds what batteryStatusChanged() reads, so the two must agree on
 * the key and the kind of value.
 */
#include "SBLockScreenBatteryChargingViewController.h"

#include "platform/foundation/NSNumber.h"
#include "platform/runtime/ClassBuilder.h"

namespace platform {

using Controller = SBLockScreenBatteryChargingViewController;

PLATFORM_DEFINE_CLASS(SBLockScreenBatteryChargingViewController, [](ClassBuilder& builder) {
    builder
        .method("_batteryStatusChanged:", +[](id self, SEL, NSObject* notification) {
            // The cast turns an argument that is not a notification into null, which the handler
            // takes as not charging.
            static_cast<Controller*>(self)->batteryStatusChanged(dynamic_cast<NSNotification*>(notification));
        })
        .method("batteryVisible", +[](id self, SEL) -> bool { return static_cast<Controller*>(self)->batteryVisible(); });
})

Ref<Controller> Controller::create(BatteryView visibility)
{
    return adoptRef(*new Controller(visibility));
}

Controller::SBLockScreenBatteryChargingViewController(BatteryView visibility)
    : m_batteryView(UILabel::create(CGRectMake(0, 170, 320, 22)))
    , m_visibility(visibility)
{
    m_batteryView->setFont(UIFont::fontWithNameSize("HelveticaNeue", 15));
    m_batteryView->setTextColor(UIColor::whiteColor());
    m_batteryView->setTextAlignment(NSTextAlignmentCenter);
    // A hidden label is still added to the lock screen and given its text; it just does not show.
    m_batteryView->setHidden(visibility == BatteryView::Hidden);
}

Ref<NSNotification> Controller::batteryStatusNotification(bool isCharging)
{
    auto userInfo = NSDictionary::create({ { isChargingKey, NSNumber::numberWithBool(isCharging) } });
    return NSNotification::create("SBBatteryStatusChangedNotification", nullptr, userInfo);
}

void Controller::batteryStatusChanged(NSNotification* notification)
{
    NSDictionary* userInfo = notification ? notification->userInfo() : nullptr;
    showCharging(userInfo && boolValueOf(userInfo->valueForKey(isChargingKey)));
}

bool Controller::batteryVisible() const
{
    // The text plays no part: this is also true when nothing is charging and the label is empty.
    return m_lockScreenUp && m_visibility == BatteryView::Shown;
}

void Controller::lockScreenDidAppear(UIView& container, bool isCharging)
{
    m_lockScreenUp = true;
    showCharging(isCharging);
    container.addSubview(m_batteryView);
}

void Controller::lockScreenDidDisappear()
{
    m_lockScreenUp = false;
    m_batteryView->removeFromSuperview();
}

void Controller::showCharging(bool isCharging)
{
    m_batteryView->setText(isCharging ? "Charging" : "");
}

}
