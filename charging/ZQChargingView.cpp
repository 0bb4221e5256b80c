/*
 * Keeps a gauge, a halo and a text line in step with the battery. Set-up registers for
 * notifications and then calls the same handlers by hand, so the first display does not wait for a
 * change. In the add-on a state change adds or detaches gauge and halo, and a level change
 * refreshes the bar and text; in the panel one handler serves both notifications. The handlers run
 * before the text line exists, so they must cope without it, and a last update fills it in.
 */
#include "ZQChargingView.h"

#include "ChargingBuild.h"
#include "UIDeviceBattery.h"

#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/quartzcore/CAGradientLayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"

#if QUORVANE_CHARGING_ADDON
#    include "BuildSettings.h"
#    include "SpringBoardActivation.h"
#endif

using namespace platform;

namespace {

// The size is the largest the gauge accepts unchanged. The origin does not last, as initView
// centres the gauge.
constexpr CGRect gaugeCreationFrame { { 20, 40 }, { 128, 128 } };

UIDevice& device() { return UIDevice::currentDevice(); }

}

ZQChargingView::ZQChargingView(const CGRect& frame)
    : UIView(frame)
{
}

RefPtr<ZQChargingView> ZQChargingView::initWithFrame(const CGRect& frame)
{
    Ref<ZQChargingView> view = adoptRef(*new ZQChargingView(frame));
    if constexpr (ChargingBuild::isAddon) {
        view->initChargingNotification();
        // Touches in the overlay's area reach the lock screen beneath it.
        view->setUserInteractionEnabled(false);
    } else {
        // The gauge has to exist before the notifications are set up: on a charging device the
        // first checkBattery places a halo below the gauge's layer and dereferences m_batteryView
        // to do so.
        view->initView();
        view->initChargingNotification();
        view->updateStatusLabel();
    }
    return view;
}

ZQChargingView::~ZQChargingView()
{
    m_batteryView = nullptr;
    m_halo = nullptr;
    m_statesLabel = nullptr;
    auto& center = NSNotificationCenter::defaultCenter();
    // Removes both registrations made in initChargingNotification, so the centre does not call a
    // destroyed view.
    center.removeObserver(*this, UIDeviceBatteryLevelDidChangeNotification, nullptr);
    center.removeObserver(*this, UIDeviceBatteryStateDidChangeNotification, nullptr);
}

void ZQChargingView::initChargingNotification()
{
    // Needed before the level is read, and for the battery notifications to be posted at all.
    device().setBatteryMonitoringEnabled(true);
    setPrevBatteryLev(device().batteryLevel());
    setStartDate(NSDate::date().ptr());

    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(*this, &ZQChargingView::checkBattery, UIDeviceBatteryLevelDidChangeNotification, nullptr);
#if QUORVANE_CHARGING_ADDON
    // The two events have separate handlers here: only a state change can show or hide the gauge,
    // so a level change does not rebuild anything.
    center.addObserver(*this, &ZQChargingView::checkState, UIDeviceBatteryStateDidChangeNotification, nullptr);
    checkState(nullptr);
#else
    center.addObserver(*this, &ZQChargingView::checkBattery, UIDeviceBatteryStateDidChangeNotification, nullptr);
    batteryCharged(nullptr);
#endif
    checkBattery(nullptr);

    if constexpr (!ChargingBuild::isAddon) {
        setBackgroundColor(UIColor::colorWithRedGreenBlueAlpha(ChargingBuild::panelBackground.red,
            ChargingBuild::panelBackground.green, ChargingBuild::panelBackground.blue, 1));
        makePanelGradient();
    }
    // Made after the gauge's first appearance, so that the text lies in front of it.
    makeStateLine();
    if constexpr (ChargingBuild::isAddon)
        updateStatusLabel();
}

void ZQChargingView::makePanelGradient()
{
    auto gradient = CAGradientLayer::layer();
    // Takes the bounds as they are now; a later resize of the view does not carry over to the
    // gradient.
    gradient->setFrame(bounds());
    gradient->setColors({ ChargingBuild::panelGradientTop, ChargingBuild::panelGradientBottom });
    // Index 0 puts it behind the gauge, which the panel has already added.
    layer().insertSublayer(*gradient, 0);
}

void ZQChargingView::makeStateLine()
{
    CGRect frame = this->frame();
    // The label is 200 wide, so subtracting 100 centres it. In a 320 x 568 view it starts at x =
    // 60, and at y = 314 in the overlay or 334 in the panel.
    auto label = UILabel::create(CGRectMake(frame.size.width * 0.5 - 100, frame.size.height * 0.5 + ChargingBuild::stateLineOffset, 200, 50));
    setStatesLabel(label.ptr());
    label->setTextAlignment(NSTextAlignmentCenter);
    if constexpr (ChargingBuild::isAddon)
        label->setFont(UIFont::fontWithNameSize(ChargingBuild::stateLineFontName, ChargingBuild::stateLineFontSize));
    addSubview(label);
}

#if QUORVANE_CHARGING_ADDON
void ZQChargingView::checkState(NSNotification*)
{
    HaloLayer();
    updateStatusLabel();
}
#endif

void ZQChargingView::checkBattery(NSNotification*)
{
    if constexpr (!ChargingBuild::isAddon)
        HaloLayer();
    updateStatusLabel();
    // Null in the add-on until the device first charges. After that the gauge is kept even while
    // detached, so its bar goes on following the level.
    if (m_batteryView)
        m_batteryView->reload();
}

bool ZQChargingView::isCharging() const
{
    return device().batteryState() == UIDeviceBatteryStateCharging;
}

// Brings the halo in line with the charging state. The add-on hands the charging case to initView,
// which restores gauge and halo together; the panel leaves its gauge alone and replaces only the
// halo.
void ZQChargingView::HaloLayer()
{
    if constexpr (ChargingBuild::isAddon) {
        if (isCharging()) {
            initView();
            return;
        }
        // Detached, not dropped: the same gauge and halo come back next time.
        if (m_batteryView)
            m_batteryView->removeFromSuperview();
        if (m_halo)
            m_halo->removeFromSuperlayer();
        return;
    }
    if (m_halo)
        m_halo->removeFromSuperlayer();
    // Cleared before the charging test, so a panel that is not charging holds no halo, and one
    // that is starts a new pulse from the beginning.
    setHalo(nullptr);
    if (!isCharging())
        return;
    setHalo(VelsornLayer::layer());
    placeHaloBehindGauge();
}

// Expects the gauge to be a subview already, since the halo is inserted relative to its layer. A
// missing halo is accepted because VelsornLayer::layer() can return null.
void ZQChargingView::placeHaloBehindGauge()
{
    if (!m_halo)
        return;
    m_halo->setPosition(center());
    // Replaces the layer's initial radius of 60 and leaves the position set above unchanged.
    m_halo->setRadius(ChargingBuild::haloRadius);
    layer().insertSublayerBelow(*m_halo, &m_batteryView->layer());
}

// Puts the gauge in the middle and animates it to the current level. The add-on may come here many
// times and makes gauge and halo only when it has none; the panel makes a new gauge on each call
// and leaves the halo to HaloLayer.
void ZQChargingView::initView()
{
    if constexpr (ChargingBuild::isAddon) {
        if (m_batteryView)
            m_batteryView->removeFromSuperview();
        if (m_halo)
            m_halo->removeFromSuperlayer();
        if (!m_batteryView)
            m_batteryView = Kestrow::initWithFrame(gaugeCreationFrame);
    } else {
        m_batteryView = Kestrow::initWithFrame(gaugeCreationFrame);
    }
    m_batteryView->setCenter(center());
    // Must come before placeHaloBehindGauge, which needs the gauge's layer in place.
    addSubview(*m_batteryView);
    m_batteryView->setBatteryLevelWithAnimation(true, Battery::batteryLevelInPercentage(device()), true);

    if constexpr (ChargingBuild::isAddon) {
        if (!m_halo)
            setHalo(VelsornLayer::layer());
        placeHaloBehindGauge();
    }
}

void ZQChargingView::updateStatusLabel()
{
    // The overlay leaves before reading the battery when there is no label yet. The panel goes on,
    // so that it still logs the level, and checks for the label further down.
    if constexpr (ChargingBuild::isAddon) {
        if (!m_statesLabel)
            return;
    }
    if (m_statesLabel && !m_statesLabel->superview())
        addSubview(*m_statesLabel);
    UIDeviceBatteryState state = device().batteryState();
    if constexpr (!ChargingBuild::isAddon)
        NSLog("%f", static_cast<double>(device().batteryLevel()));
    bool trickle = false;
    if (state == UIDeviceBatteryStateCharging)
        trickle = Battery::percentOf(device().batteryLevel()) >= 90.0f;
    if (!m_statesLabel)
        return;
    // Any state other than charging, a full battery included, clears the text.
    m_statesLabel->setText(trickle ? TrickleChargingText : state == UIDeviceBatteryStateCharging ? FastChargingText : "");
}

void ZQChargingView::batteryCharged(NSNotification* notification)
{
    if constexpr (!ChargingBuild::isAddon)
        return;
    NSLog("%@", notification);
    float level = device().batteryLevel();
    float drop = prevBatteryLev() - level;
    float rate = static_cast<float>(static_cast<double>(drop) / m_startDate->timeIntervalSinceNow());
    float estimate = (1 - level) / rate;
    NSLog("%f", static_cast<double>(estimate));
}

#if QUORVANE_CHARGING_ADDON
// Does nothing while the device is passcode-locked or when that app is not installed.
void ZQChargingView::openMain()
{
    activateApplicationUnlessPasscodeLocked(settings::PaidEditionBundleIdentifier);
}
#endif
