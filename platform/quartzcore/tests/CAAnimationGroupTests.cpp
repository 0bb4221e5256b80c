/*
 * Checks that a group drives its children: the layer turns media time into the group's local time,
 * the group's curve and repeats warp that, and each child then runs on the result as if it were
 * its own media time. The fixture attaches one endless pulse of scale and opacity, while the plain
 * tests build short groups from linear x animations. Results are read by asking the layer for its
 * presentation at chosen times, so no clock has to run. Asking past a group's end can also remove
 * it, so the order of the questions matters.
 */
#include "Printers.h"
#include "TestLayers.h"

#include "platform/quartzcore/CAAnimationGroup.h"
#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/CAKeyframeAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// The halo's pulse as its set-up task builds it, attached at media time 20 to
// a layer whose own opacity is 0.
class Pulse : public ::testing::Test {
protected:
    static constexpr double attachedAt = 20;

    Pulse()
    {
        // The model opacity equals the animation's first value, so the halo is invisible both
        // before the pulse and at the start of each cycle.
        layer->setOpacity(0);
        layer->setBounds(CGRectMake(0, 0, 120, 120));

        Ref<CABasicAnimation> scale = CABasicAnimation::animationWithKeyPath("transform.scale.xy");
        scale->setFromValue(1.0);
        scale->setToValue(0.0);
        scale->setDuration(3);

        Ref<CAKeyframeAnimation> opacity = CAKeyframeAnimation::animationWithKeyPath("opacity");
        opacity->setDuration(3);
        opacity->setValues({ 0, 0.3f, 0.45f });
        // The first fifth of the run raises opacity from 0 to 0.3; the remaining four fifths add
        // only 0.15.
        opacity->setKeyTimes({ 0, 0.2f, 1 });
        opacity->setRemovedOnCompletion(false);

        group->setDuration(3 + 0);
        group->setRepeatCount(HUGE_VALF);
        group->setRemovedOnCompletion(false);
        group->setTimingFunction(CAMediaTimingFunction::functionWithName(kCAMediaTimingFunctionDefault));
        group->setAnimations({ scale, opacity });
        // The group has no begin time of its own, so the time passed here becomes its start.
        // Adding also freezes the group, so its settings have to be complete by now.
        layer->addAnimation(group, "pulse", attachedAt);
    }

    // Member initialisers run before the constructor's body, which is why the body can already use
    // both objects.
    Ref<CALayer> layer = makeLayer();
    Ref<CAAnimationGroup> group = CAAnimationGroup::animation();
};

TEST_F(Pulse, ShrinksAndFadesInOnEveryCycleForever)
{
    // At 1.5 s the scale is 1 - 0.802403 = 0.197597, and the opacity is 0.3 + 0.15 * (0.802403 -
    // 0.2) / 0.8 = 0.412951. At 3.0 s a new cycle has begun, so the start values show and not the
    // end values. 3000.1 s is 0.1 s into a cycle after 1000 full ones.
    struct Case {
        double elapsed;
        double scale;
        float opacity;
    };
    // The group's default curve warps its time: at 1.5 s of 3 the children
    // are at 0.802403 of their run. Reference values from bisecting the curve.
    const Case cases[] = {
        { 0, 1, 0 },
        { 1.5, 0.19759661241514304, 0.4129506351721607f },
        { 3.0, 1, 0 },
        { 4.5, 0.19759661241514304, 0.4129506351721607f },
        { 3000.1, 0.9810468302951578, 0.028429754557263192f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.elapsed << " s");
        CALayerState presented = layer->presentation(attachedAt + c.elapsed);
        EXPECT_NEAR(presented.transform.scaleX, c.scale, 1e-9);
        EXPECT_NEAR(presented.transform.scaleY, c.scale, 1e-9);
        EXPECT_EQ(presented.transform.scaleZ, 1);
        EXPECT_NEAR(presented.opacity, c.opacity, 1e-6);
        EXPECT_NEAR(layer->presentationValue("transform.scale.xy", attachedAt + c.elapsed)->doubleValue(), c.scale, 1e-9);
    }
    // Even after being asked about 3000.1 s the group is attached, since an endless repeat has no
    // end to pass.
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string> { "pulse" });
    EXPECT_EQ(layer->animationForKey("pulse").get(), group.ptr());
    // The model is untouched, and the bounds are never animated.
    EXPECT_EQ(layer->opacity(), 0.0f);
    EXPECT_EQ(layer->presentation(attachedAt + 1).bounds, CGRectMake(0, 0, 120, 120));
}

TEST_F(Pulse, ShowsNothingBeforeItIsAttached)
{
    CALayerState presented = layer->presentation(attachedAt - 1);
    EXPECT_EQ(presented.opacity, 0.0f);
    EXPECT_TRUE(CATransform3DIsIdentity(presented.transform));
}

TEST_F(Pulse, AddingFreezesTheChildrenToo)
{
    EXPECT_TRUE(group->isFrozen());
    for (const auto& child : group->animations())
        EXPECT_TRUE(child->isFrozen());
}

// Sets no timing function, so progress is linear. The begin time counts on the clock of whatever
// holds the animation: a group's local time when it is a child.
Ref<CABasicAnimation> linearX(double from, double to, double begin, double duration)
{
    Ref<CABasicAnimation> animation = CABasicAnimation::animationWithKeyPath("position.x");
    animation->setFromValue(from);
    animation->setToValue(to);
    animation->setBeginTime(begin);
    animation->setDuration(duration);
    return animation;
}

// The group starts at 50 and the child one second into it, so the child runs from 51 to 53 and the
// group to 54. The model x of -1 lies outside the child's 0 to 100, which shows when the child
// contributes nothing.
TEST(CAAnimationGroup, ChildrenRunOnTheGroupsLocalTime)
{
    Ref<CAAnimationGroup> group = CAAnimationGroup::animation();
    group->setDuration(4);
    group->setAnimations({ linearX(0, 100, 1, 2) });
    Ref<CALayer> layer = makeLayer();
    layer->setPosition({ -1, 0 });
    layer->addAnimation(group, "group", 50);

    EXPECT_EQ(layer->presentation(50.5).position.x, -1);
    EXPECT_EQ(layer->presentation(51).position.x, 0);
    EXPECT_EQ(layer->presentation(52).position.x, 50);
    EXPECT_EQ(layer->presentation(53).position.x, 100);
    // The child has ended but stays in the group, which still runs.
    EXPECT_EQ(layer->presentation(53.5).position.x, -1);
    EXPECT_EQ(group->animations().size(), 1u);
    EXPECT_EQ(layer->animationKeys().size(), 1u);
    // Asking at 54.5, past the group's end, is what removes it; the key list is therefore read
    // afterwards.
    EXPECT_EQ(layer->presentation(54.5).position.x, -1);
    EXPECT_TRUE(layer->animationKeys().empty());
}

// The second child runs for 0.25 s, so at 0.125 it is halfway from 500 to 600 and overrides the
// first. By 0.5 it has ended and the first child's 50 shows again.
TEST(CAAnimationGroup, LaterChildrenWinAndZeroDurationIsAQuarterSecond)
{
    Ref<CAAnimationGroup> group = CAAnimationGroup::animation();
    group->setDuration(1);
    group->setAnimations({ linearX(0, 100, 0, 1), linearX(500, 600, 0, 0) });
    Ref<CALayer> layer = makeLayer();
    layer->addAnimation(group, "group", 0);
    EXPECT_EQ(layer->presentation(0.125).position.x, 550);
    EXPECT_EQ(layer->presentation(0.5).position.x, 50);
}

// At 5 s the group's local time is held at its end, 2. That is still within the child's run, end
// included, so the child gives 100 without a fill mode of its own.
TEST(CAAnimationGroup, HoldsItsChildrensEndsWhenFillingForwards)
{
    Ref<CAAnimationGroup> group = CAAnimationGroup::animation();
    group->setDuration(2);
    group->setFillMode(CAFillMode::Forwards);
    group->setRemovedOnCompletion(false);
    group->setAnimations({ linearX(0, 100, 0, 2) });
    Ref<CALayer> layer = makeLayer();
    layer->addAnimation(group, "group", 0);
    EXPECT_EQ(layer->presentation(5).position.x, 100);
}

TEST(CAAnimationGroupDeathTest, AChangeAfterAddingStopsADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#endif
    Ref<CAAnimationGroup> group = CAAnimationGroup::animation();
    Ref<CABasicAnimation> child = linearX(0, 1, 0, 1);
    group->setAnimations({ child });
    makeLayer()->addAnimation(group, "group", 0);
    // A death test runs its statement in a separate process, so the group survives here for the
    // next two checks. The last one changes the child, which was frozen through its group.
    EXPECT_DEATH(group->setDuration(5), "changed after it was added");
    EXPECT_DEATH(group->setAnimations({}), "changed after it was added");
    EXPECT_DEATH(child->setToValue(7), "changed after it was added");
}

}
}
