/*
 * Checks how a list of values is played over one run: progress picks the pair of neighbouring key
 * times around it, and the value is mixed linearly between their two entries. The tests vary what
 * the list is given, from matching key times to missing, mismatched or equal ones, and from
 * several values to one or none. They attach the animation to a layer and ask for its presentation
 * at fixed times. One test reads the lists back to see that attaching and presenting leave their
 * number types alone.
 */
#include "Printers.h"
#include "TestLayers.h"

#include "platform/quartzcore/CAKeyframeAnimation.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The halo's opacity animation: 0 -> 0.3 at 0.2 -> 0.45 at 1, over 3 s.
Ref<CAKeyframeAnimation> haloOpacity()
{
    // Values and key times mix integers with 32-bit floats on purpose, since a later test checks
    // that each entry keeps its type.
    Ref<CAKeyframeAnimation> animation = CAKeyframeAnimation::animationWithKeyPath("opacity");
    animation->setDuration(3);
    animation->setValues({ 0, 0.3f, 0.45f });
    animation->setKeyTimes({ 0, 0.2f, 1 });
    // Keeps the animation attached when a test asks about a time past its end.
    animation->setRemovedOnCompletion(false);
    return animation;
}

TEST(CAKeyframeAnimation, MovesLinearlyBetweenKeyTimes)
{
    Ref<CALayer> layer = makeLayer();
    layer->setOpacity(0);
    layer->addAnimation(haloOpacity(), "opacity", 100);
    struct Case {
        double elapsed;
        float opacity;
    };
    // 0.3 s of 3 is progress 0.1, halfway to key time 0.2, so the opacity is 0.15. 1.8 s is
    // progress 0.6, halfway between 0.2 and 1, which gives 0.3 + 0.075 = 0.375.
    const Case cases[] = {
        { 0, 0 },
        { 0.3, 0.15f },
        { 0.6, 0.3f },
        { 1.8, 0.375f },
        { 3.0, 0.45f },
        { 3.1, 0 }, // ended, fill removed: the model again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.elapsed << " s");
        // Key time 0.2 is a 32-bit float, a hair above 0.2.
        EXPECT_NEAR(layer->presentation(100 + c.elapsed).opacity, c.opacity, 1e-6);
    }
}

TEST(CAKeyframeAnimation, ListsKeepTheirNumberKinds)
{
    Ref<CALayer> layer = makeLayer();
    layer->addAnimation(haloOpacity(), "opacity", 0);
    RefPtr<CAAnimation> attached = layer->animationForKey("opacity");
    // The layer returns the base type, so the lists need a cast. The plain pointer stays valid
    // because "attached" holds a reference to the animation.
    auto* keyframes = dynamic_cast<CAKeyframeAnimation*>(attached.get());
    ASSERT_TRUE(keyframes);

    const auto& values = keyframes->values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_TRUE(values[0].isInteger());
    EXPECT_TRUE(values[1].isFloat());
    EXPECT_TRUE(values[2].isFloat());
    EXPECT_EQ(values[0].integerValue(), 0);
    EXPECT_EQ(values[1].floatValue(), 0.3f);
    EXPECT_EQ(values[2].floatValue(), 0.45f);

    const auto& keyTimes = keyframes->keyTimes();
    ASSERT_EQ(keyTimes.size(), 3u);
    EXPECT_TRUE(keyTimes[0].isInteger());
    EXPECT_TRUE(keyTimes[1].isFloat());
    EXPECT_TRUE(keyTimes[2].isInteger());
    EXPECT_EQ(keyTimes[2].integerValue(), 1);

    // Presenting does not change them.
    (void)layer->presentation(1);
    EXPECT_TRUE(keyframes->values()[0].isInteger());
}

// Three values without usable key times sit at progress 0, 0.5 and 1, which is 0, 2 and 4 s here.
// So 1 s is halfway from 0 to 10, and 3 s is halfway from 10 to 40. A key time list of the wrong
// length is ignored as a whole, not partly used.
TEST(CAKeyframeAnimation, SpreadsValuesEvenlyWithoutMatchingKeyTimes)
{
    for (bool mismatched : { false, true }) {
        SCOPED_TRACE(mismatched ? "key times of another length" : "no key times");
        Ref<CAKeyframeAnimation> animation = CAKeyframeAnimation::animationWithKeyPath("position.x");
        animation->setValues({ 0, 10, 40 });
        if (mismatched)
            animation->setKeyTimes({ 0, 1 });
        animation->setDuration(4);
        Ref<CALayer> layer = makeLayer();
        layer->addAnimation(animation, "x", 0);
        EXPECT_EQ(layer->presentation(1).position.x, 5);
        EXPECT_EQ(layer->presentation(2).position.x, 10);
        EXPECT_EQ(layer->presentation(3).position.x, 25);
    }
}

// The two entries at 0.5 make a step with no time between them, so 20 is approached but never
// shown at 0.5 itself; 80 is. From there the last half runs to 100, giving 90 at 0.75.
TEST(CAKeyframeAnimation, EqualKeyTimesJumpToTheLaterValue)
{
    Ref<CAKeyframeAnimation> animation = CAKeyframeAnimation::animationWithKeyPath("position.x");
    animation->setValues({ 0, 20, 80, 100 });
    animation->setKeyTimes({ 0, 0.5, 0.5, 1 });
    animation->setDuration(1);
    Ref<CALayer> layer = makeLayer();
    layer->addAnimation(animation, "x", 0);
    EXPECT_EQ(layer->presentation(0.25).position.x, 10);
    EXPECT_EQ(layer->presentation(0.5).position.x, 80);
    EXPECT_EQ(layer->presentation(0.75).position.x, 90);
}

// A single value has no neighbour to mix with and is shown for the whole run. An empty list
// presents nothing, so y keeps the model's 7.
TEST(CAKeyframeAnimation, FewValuesAreHeldOrIgnored)
{
    Ref<CALayer> layer = makeLayer();
    layer->setPosition({ 7, 7 });
    Ref<CAKeyframeAnimation> single = CAKeyframeAnimation::animationWithKeyPath("position.x");
    single->setValues({ 3 });
    single->setDuration(1);
    layer->addAnimation(single, "single", 0);
    EXPECT_EQ(layer->presentation(0.5).position.x, 3);

    Ref<CAKeyframeAnimation> empty = CAKeyframeAnimation::animationWithKeyPath("position.y");
    empty->setDuration(1);
    layer->addAnimation(empty, "empty", 0);
    EXPECT_EQ(layer->presentation(0.5).position.y, 7);
}

// The curve is applied to the progress of the whole run before a pair of values is chosen: 0.5 s
// of 2 is 0.25, which the curve turns into 0.129162.
TEST(CAKeyframeAnimation, TimingCurveWarpsTheWholeRun)
{
    Ref<CAKeyframeAnimation> animation = CAKeyframeAnimation::animationWithKeyPath("position.x");
    animation->setValues({ 0, 52 });
    animation->setDuration(2);
    animation->setTimingFunction(CAMediaTimingFunction::functionWithName(kCAMediaTimingFunctionEaseInEaseOut));
    Ref<CALayer> layer = makeLayer();
    layer->addAnimation(animation, "x", 0);
    EXPECT_NEAR(layer->presentation(0.5).position.x, 52 * 0.1291619310473198, 1e-9);
}

}
}
