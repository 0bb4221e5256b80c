/*
 * Checks the pulsing halo layer from creation to its running animation. A new layer is configured
 * at once but stays transparent, and its pulse arrives only when queued set-up work has run, which
 * the tests trigger with runMainQueue. They therefore look at the layer both before and after that
 * step, and also at two edges of it: a layer dropped while the work is pending, and one whose base
 * initialiser fails.
 */
#include "ChargingFixture.h"

#include "ChargingBuild.h"
#include "VelsornLayer.h"

#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/CAKeyframeAnimation.h"
#include "platform/quartzcore/CAMediaTimingFunction.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/uikit/UIScreen.h"

#include <cmath>
#include <gtest/gtest.h>

namespace charging::testing {

using VelsornLayerTest = ChargingFixture;

TEST_F(VelsornLayerTest, StartsConfiguredWithNothingAttachedInTheMakersTurn)
{
    auto halo = VelsornLayer::layer();
    ASSERT_TRUE(halo);
    // Zero opacity keeps the halo invisible until the pulse, which animates opacity, is attached.
    EXPECT_EQ(halo->opacity(), 0.0f);
    EXPECT_EQ(halo->radius(), 60);
    EXPECT_EQ(halo->bounds(), CGRectMake(0, 0, 120, 120));
    EXPECT_EQ(halo->cornerRadius(), 60);
    EXPECT_EQ(halo->position(), CGPointMake(0, 0));
    EXPECT_EQ(halo->anchorPoint(), CGPointMake(0.5, 0.5));
    EXPECT_EQ(halo->animationDuration(), 3);
    EXPECT_EQ(halo->pulseInterval(), 0);
    EXPECT_EQ(halo->contentsScale(), UIScreen::mainScreen().scale());
    EXPECT_TRUE(halo->animationKeys().empty());
    // Outside a template both branches are still compiled, so each may use only what exists in
    // both builds.
    if constexpr (ChargingBuild::isAddon)
        EXPECT_TRUE(sameColor(halo->backgroundColor(), 0, 1, 0));
    else
        EXPECT_TRUE(sameColor(halo->backgroundColor(), 76 / 255.0, 217 / 255.0, 100 / 255.0));
}

TEST_F(VelsornLayerTest, RadiusSizesTheCircleAroundItsPosition)
{
    // The side is twice the radius and the corner radius equals it, which makes the square a
    // circle: 90 gives 180. With the anchor in the middle, resizing leaves the position alone.
    struct Case {
        double radius;
        double side;
    } cases[] = { { 90, 180 }, { 110, 220 }, { 0, 0 } };
    for (auto& c : cases) {
        SCOPED_TRACE(c.radius);
        auto halo = VelsornLayer::layer();
        halo->setPosition(CGPointMake(160, 240));
        halo->setRadius(c.radius);
        EXPECT_EQ(halo->bounds(), CGRectMake(0, 0, c.side, c.side));
        EXPECT_EQ(halo->cornerRadius(), c.radius);
        EXPECT_EQ(halo->position(), CGPointMake(160, 240));
    }
}

TEST_F(VelsornLayerTest, PulseIsAttachedOnALaterTurnAsBuilt)
{
    auto halo = VelsornLayer::layer();
    runMainQueue();
    ASSERT_EQ(halo->animationKeys(), std::vector<std::string> { "pulse" });
    auto group = halo->animationForKey("pulse");
    ASSERT_TRUE(group);
    // The attached animation is the very object the layer keeps, not a copy.
    EXPECT_EQ(group.get(), halo->animationGroup().get());
    auto& pulse = *halo->animationGroup();
    EXPECT_EQ(pulse.duration(), 3);
    EXPECT_TRUE(std::isinf(pulse.repeatCount()) && pulse.repeatCount() > 0);
    EXPECT_FALSE(pulse.removedOnCompletion());
    ASSERT_TRUE(pulse.timingFunction());
    EXPECT_EQ(pulse.timingFunction()->controlPoints()[0], CGPointMake(0.25, 0.1));
    EXPECT_EQ(pulse.timingFunction()->controlPoints()[1], CGPointMake(0.25, 1.0));

    ASSERT_EQ(pulse.animations().size(), 2u);
    // The unchecked casts depend on the group's order, scale first and opacity second.
    auto& scale = static_cast<CABasicAnimation&>(pulse.animations()[0].get());
    EXPECT_EQ(scale.keyPath(), "transform.scale.xy");
    // The kind of number is tested along with its value, here and in the key lists below, so
    // writing 1 for 1.0 would fail.
    EXPECT_TRUE(scale.fromValue()->isDouble() && scale.fromValue()->doubleValue() == 1.0);
    EXPECT_TRUE(scale.toValue()->isDouble() && scale.toValue()->doubleValue() == 0.0);
    EXPECT_EQ(scale.duration(), 3);

    auto& opacity = static_cast<CAKeyframeAnimation&>(pulse.animations()[1].get());
    EXPECT_EQ(opacity.keyPath(), "opacity");
    EXPECT_EQ(opacity.duration(), 3);
    EXPECT_FALSE(opacity.removedOnCompletion());
    ASSERT_EQ(opacity.values().size(), 3u);
    EXPECT_TRUE(opacity.values()[0].isInteger());
    EXPECT_FALSE(opacity.values()[1].isInteger());
    EXPECT_FALSE(opacity.values()[2].isInteger());
    EXPECT_DOUBLE_EQ(opacity.values()[1].doubleValue(), 0.3);
    EXPECT_DOUBLE_EQ(opacity.values()[2].doubleValue(), 0.45);
    ASSERT_EQ(opacity.keyTimes().size(), 3u);
    EXPECT_TRUE(opacity.keyTimes()[0].isInteger());
    EXPECT_FALSE(opacity.keyTimes()[1].isInteger());
    EXPECT_TRUE(opacity.keyTimes()[2].isInteger());

    // A cycle: full size and transparent at its start, smaller and fading in.
    double begin = *halo->animationBeginTimeForKey("pulse");
    auto start = halo->presentation(begin);
    EXPECT_EQ(start.opacity, 0.0f);
    EXPECT_EQ(start.transform.scaleX, 1.0);
    // With a duration of 3, 4.5 seconds is halfway through the second cycle, which also proves
    // that the pulse repeats. The scale runs from 1 to 0, so it must be below 1 by now.
    auto later = halo->presentation(begin + 4.5);
    EXPECT_GT(later.opacity, 0.3f);
    EXPECT_LT(later.transform.scaleX, 1.0);

    // A new radius while the pulse runs must resize the layer without restarting or replacing the
    // animation.
    halo->setRadius(90);
    EXPECT_EQ(halo->animationKeys(), std::vector<std::string> { "pulse" });
    EXPECT_EQ(halo->animationForKey("pulse").get(), group.get());
}

TEST_F(VelsornLayerTest, PendingTasksKeepALayerItsMakerDropped)
{
    auto halo = VelsornLayer::layer();
    VelsornLayer* raw = halo.get();
    halo = nullptr;
    // Reading through the raw pointer is valid only because the pending task holds a reference.
    // After the queue has run that may be gone, so the last check asks the loop and not the layer.
    EXPECT_GE(raw->retainCount(), 1u) << "the set-up task still holds it";
    runMainQueue();
    EXPECT_EQ(loop().outstandingBackgroundWork(), 0u);
}

TEST_F(VelsornLayerTest, FailedBaseInitialisationGivesNullAndQueuesNothing)
{
    SEL init = selector("init");
    Class layerClass = CALayer::classObject();
    // The unary plus turns the lambda into a plain function pointer, which the cast to IMP needs.
    auto failing = +[](id, SEL) -> id { return nullptr; };
    IMP original = class_replaceMethod(layerClass, init, reinterpret_cast<IMP>(failing), "@@:");
    ASSERT_TRUE(original);
    auto halo = VelsornLayer::layer();
    // The replacement affects every CALayer in the process, so the original goes back before any
    // check on the result.
    class_replaceMethod(layerClass, init, original, "@@:");

    EXPECT_FALSE(halo);
    EXPECT_EQ(loop().outstandingBackgroundWork(), 0u);
    EXPECT_EQ(loop().pendingEventCount(), 0u);
}

}
