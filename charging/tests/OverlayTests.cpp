// The add-on's build: the lock-screen overlay.
#include "ChargingFixture.h"

#include "ZQChargingView.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIFont.h"

#include <gtest/gtest.h>

namespace charging::testing {

// Tests the view at lock-screen size, 320 × 568, whose centre (160, 284) is the base of the
// expected positions. A battery set before makeOverlay tests creation; one changed afterwards
// tests the notification handlers.
class OverlayTest : public ChargingFixture {
protected:
    Ref<ZQChargingView> makeOverlay()
    {
        // EXPECT is used because a fatal ASSERT returns without a value, which a function
        // returning a Ref cannot do.
        auto view = ZQChargingView::initWithFrame(CGRectMake(0, 0, 320, 568));
        EXPECT_TRUE(view);
        return *view;
    }
    // Lists the layers from back to front by address, so a comparison checks identity as well as
    // stacking.
    static std::vector<CALayer*> layerOrder(ZQChargingView& view)
    {
        std::vector<CALayer*> order;
        for (auto& sublayer : view.layer().sublayers())
            order.push_back(sublayer.ptr());
        return order;
    }
};

TEST_F(OverlayTest, MadeWhileChargingShowsGaugeOverHaloWithTheStateLine)
{
    setBattery(UIDeviceBatteryStateCharging, 0.95f);
    auto view = makeOverlay();
    ASSERT_TRUE(view->batteryView());
    ASSERT_TRUE(view->halo());
    // Centred: (320 - 128) / 2 = 96 and (568 - 128) / 2 = 220. The state line is centred across as
    // well, (320 - 200) / 2 = 60, and starts 30 below the middle.
    EXPECT_EQ(view->batteryView()->frame(), CGRectMake(96, 220, 128, 128));
    EXPECT_EQ(view->halo()->radius(), 90);
    EXPECT_EQ(view->halo()->position(), CGPointMake(160, 284));
    auto& label = *view->statesLabel();
    EXPECT_EQ(label.frame(), CGRectMake(60, 314, 200, 50));
    EXPECT_EQ(label.text(), "Trickle charging");
    EXPECT_EQ(label.textAlignment(), NSTextAlignmentCenter);
    EXPECT_EQ(label.font()->fontName(), "TrebuchetMS-Bold");
    EXPECT_EQ(label.font()->pointSize(), 18);
    EXPECT_EQ(layerOrder(view), (std::vector<CALayer*> { view->halo().get(), &view->batteryView()->layer(), &label.layer() }));
    EXPECT_FALSE(view->backgroundColor());
    EXPECT_FALSE(view->isUserInteractionEnabled());
}

TEST_F(OverlayTest, MadeWhileNotChargingMakesNoGaugeAndNoHalo)
{
    for (auto state : { UIDeviceBatteryStateUnplugged, UIDeviceBatteryStateFull, UIDeviceBatteryStateUnknown }) {
        SCOPED_TRACE(state);
        // Starts each state from a fresh device, so nothing carries over from the round before.
        // The level of 0.95 would give a text if the view were charging, so the empty line comes
        // from the state alone.
        UIDevice::currentDevice().resetForTesting();
        setBattery(state, 0.95f);
        auto view = makeOverlay();
        EXPECT_FALSE(view->batteryView());
        EXPECT_FALSE(view->halo());
        EXPECT_EQ(view->statesLabel()->text(), "");
    }
}

TEST_F(OverlayTest, ChargingStartsAndStopsReusingTheSameGaugeAndHalo)
{
    // Made before any charging, so the state line is the first thing added and later ends up
    // behind the halo and the gauge.
    auto view = makeOverlay();
    changeBattery(UIDeviceBatteryStateCharging, 0.5f);
    ASSERT_TRUE(view->batteryView());
    // These references keep both objects alive, so the later comparisons cannot match a new object
    // at a reused address.
    RefPtr<Kestrow> gauge = view->batteryView();
    RefPtr<VelsornLayer> halo = view->halo();
    EXPECT_EQ(view->statesLabel()->text(), "Fast charging");
    EXPECT_EQ(layerOrder(view), (std::vector<CALayer*> { &view->statesLabel()->layer(), halo.get(), &gauge->layer() }))
        << "a later initView puts the gauge in front of the state line";

    changeBattery(UIDeviceBatteryStateUnplugged, 0.5f);
    EXPECT_FALSE(gauge->superview());
    EXPECT_FALSE(halo->superlayer());
    EXPECT_EQ(view->statesLabel()->text(), "");
    EXPECT_EQ(view->batteryView(), gauge) << "held while detached";

    changeBattery(UIDeviceBatteryStateFull, 1.0f);
    EXPECT_FALSE(gauge->superview());
    EXPECT_EQ(view->statesLabel()->text(), "");

    changeBattery(UIDeviceBatteryStateCharging, 0.6f);
    EXPECT_EQ(view->batteryView(), gauge);
    EXPECT_EQ(view->halo(), halo);
    EXPECT_EQ(gauge->superview(), view.ptr());
    EXPECT_EQ(halo->superlayer(), &view->layer());
}

TEST_F(OverlayTest, StateLineFollowsTheLevelInSinglePrecision)
{
    // Trickle starts at 90 percent. In float 0.9f × 100 rounds to exactly 90, while in double it
    // is about 89.999998 and would read as fast. The unknown level, -1, becomes -100 and so counts
    // as fast.
    struct Case {
        float level;
        const char* text;
    } cases[] = { { 0.9f, "Trickle charging" }, { 0.89f, "Fast charging" }, { 1.0f, "Trickle charging" }, { -1.0f, "Fast charging" } };
    auto view = makeOverlay();
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        changeBattery(UIDeviceBatteryStateCharging, c.level);
        EXPECT_EQ(view->statesLabel()->text(), c.text);
    }
    EXPECT_EQ(view->batteryView()->batteryFill().frame().size.width, -104) << "the unknown level, last, gives the bar -104";
}

TEST_F(OverlayTest, LevelChangeRefillsTheGaugeAndLeavesTheHalo)
{
    setBattery(UIDeviceBatteryStateCharging, 0.5f);
    auto view = makeOverlay();
    // Lets the halo attach its pulse, then moves to second 5, well past the two-second first
    // growth, so the zero width below can only come from a new refill.
    runMainQueue();
    RefPtr<VelsornLayer> halo = view->halo();
    loop().runUntil(5);

    changeBattery(UIDeviceBatteryStateCharging, 0.7f);
    auto& fill = view->batteryView()->batteryFill().layer();
    EXPECT_EQ(fill.presentation(now()).bounds.size.width, 0);
    EXPECT_NEAR(fill.presentation(now() + 2).bounds.size.width, 0.7f * 100.0f * 104 / 100, 1e-4);
    EXPECT_EQ(view->halo(), halo);
    EXPECT_EQ(halo->animationKeys(), std::vector<std::string> { "pulse" });

    // Not charging: the line stays empty and nothing is attached.
    changeBattery(UIDeviceBatteryStateUnplugged, 0.7f);
    // The state stays unplugged here, so this is a change of level alone; it must not bring the
    // text or the gauge back.
    changeBattery(UIDeviceBatteryStateUnplugged, 0.6f);
    EXPECT_EQ(view->statesLabel()->text(), "");
    EXPECT_FALSE(view->batteryView()->superview());
}

TEST_F(OverlayTest, TouchesPassThroughToTheViewsBeneath)
{
    setBattery(UIDeviceBatteryStateCharging, 0.95f);
    auto screen = UIView::create(CGRectMake(0, 0, 320, 568));
    auto beneath = UIView::create(CGRectMake(0, 0, 320, 568));
    screen->addSubview(beneath);
    // Added last, so the overlay lies in front of the other view. With user interaction off, hit
    // testing skips it together with its subviews.
    screen->addSubview(makeOverlay());
    EXPECT_EQ(screen->hitTest(CGPointMake(160, 284)), beneath.ptr()) << "the gauge's middle";
    EXPECT_EQ(screen->hitTest(CGPointMake(160, 330)), beneath.ptr()) << "the state line";
}

TEST_F(OverlayTest, ReleasedViewHearsNoMoreNotificationsAndMonitoringStaysOn)
{
    setBattery(UIDeviceBatteryStateCharging, 0.95f);
    {
        auto view = makeOverlay();
        // Runs the halo's queued set-up while the view still exists, so the later notifications
        // are tested without that work pending.
        runMainQueue();
    }
    // A view still registered would be reached here after it was freed.
    changeBattery(UIDeviceBatteryStateUnplugged, 0.4f);
    changeBattery(UIDeviceBatteryStateCharging, 0.5f);
    EXPECT_TRUE(UIDevice::currentDevice().isBatteryMonitoringEnabled());
}

}
