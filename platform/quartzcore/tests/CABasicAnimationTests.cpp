/*
 * Checks how a single from-to animation becomes a presented value: the layer's time gives the
 * animation's progress, the timing curve bends it, and the result is mixed between two ends that
 * may come from the model. The fixture holds a layer with a known model and helpers for width
 * animations, whose times are given relative to the moment of adding. The model width of 100 lies
 * outside the usual 0 to 52 range, so a test can tell an animated width from the model's. Later
 * tests cover other value types, overlapping animations, unusable input and the animation's own
 * clock.
 */
#include "Printers.h"
#include "TestLayers.h"

#include "platform/quartzcore/CABasicAnimation.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A layer whose model is 100 x 58 at (50, 29), added to at media time 10.
class BasicAnimation : public ::testing::Test {
protected:
    static constexpr double start = 10;

    BasicAnimation()
    {
        layer->setBounds(CGRectMake(0, 0, 100, 58));
        layer->setPosition({ 50, 29 });
    }

    // An empty end stays unset, so the layer's model can supply it. A new animation is made on
    // each call because adding one freezes it against further changes.
    Ref<CABasicAnimation> widthAnimation(std::optional<CAValue> from, std::optional<CAValue> to, std::string_view curve)
    {
        Ref<CABasicAnimation> animation = CABasicAnimation::animationWithKeyPath("bounds.size.width");
        animation->setFromValue(from);
        animation->setToValue(to);
        animation->setDuration(2.0);
        animation->setTimingFunction(CAMediaTimingFunction::functionWithName(curve));
        return animation;
    }

    // Takes seconds since the animation was added; a negative value asks about the time before.
    // Asking past the end also drops an animation that is removed on completion.
    double widthAt(double elapsed) { return layer->presentation(start + elapsed).bounds.size.width; }

    Ref<CALayer> layer = makeLayer();
};

TEST_F(BasicAnimation, PresentsTheCurvedValueBetweenFromAndTo)
{
    struct Case {
        std::string_view curve;
        double elapsed;
        double width;
    };
    const Case cases[] = {
        { kCAMediaTimingFunctionEaseInEaseOut, 0, 0 },
        { kCAMediaTimingFunctionEaseInEaseOut, 0.5, 52 * 0.1291619310473198 },
        { kCAMediaTimingFunctionEaseInEaseOut, 1.0, 26 },
        { kCAMediaTimingFunctionEaseInEaseOut, 1.5, 52 * 0.8708380689526802 },
        { kCAMediaTimingFunctionEaseInEaseOut, 2.0, 52 },
        { kCAMediaTimingFunctionDefault, 0.5, 52 * 0.40851059135539586 },
        { kCAMediaTimingFunctionDefault, 1.0, 52 * 0.802403387584857 },
        { kCAMediaTimingFunctionLinear, 0.5, 13 },
        { kCAMediaTimingFunctionLinear, 1.0, 26 },
        { kCAMediaTimingFunctionEaseIn, 1.0, 52 * 0.31535681257253945 },
        { kCAMediaTimingFunctionEaseOut, 1.0, 52 * 0.6846431874274606 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.curve << " at " << c.elapsed << " s");
        layer->addAnimation(widthAnimation(0, 52, c.curve), "width", start);
        EXPECT_NEAR(widthAt(c.elapsed), c.width, 1e-9);
        EXPECT_NEAR(layer->presentationValue("bounds.size.width", start + c.elapsed)->doubleValue(), c.width, 1e-9);
        // The frame is derived from the presented bounds, so it has to follow the animated width
        // too.
        EXPECT_NEAR(layer->presentation(start + c.elapsed).frame().size.width, c.width, 1e-9);
        // Each case starts with no animation attached, so a result cannot come from the case
        // before.
        layer->removeAllAnimations();
    }
}

// Both ends of the run count as inside it: exactly 0 s shows the from value and exactly 2 s the to
// value. Just outside, the model's 100 shows, and the model itself is never written.
TEST_F(BasicAnimation, ModelShowsBeforeTheStartAndAfterTheEnd)
{
    layer->addAnimation(widthAnimation(0, 52, kCAMediaTimingFunctionLinear), "width", start);
    EXPECT_EQ(widthAt(-0.01), 100);
    EXPECT_EQ(widthAt(0), 0);
    EXPECT_EQ(widthAt(2.0), 52);
    EXPECT_EQ(widthAt(2.01), 100);
    EXPECT_EQ(layer->bounds().size.width, 100);
}

// The model width of 100 fills the gaps. A lone end runs to or from 100, "from and by" runs 10 to
// 30, "by and to" runs 20 to 40, and "by only" runs 100 to 50. With both ends given, by has no
// say, so 0 to 10 is 5 halfway.
TEST_F(BasicAnimation, MissingEndsComeFromTheModel)
{
    struct Case {
        const char* name;
        std::optional<CAValue> from, to, by;
        double halfway;
    };
    const Case cases[] = {
        { "to only", std::nullopt, 0, std::nullopt, 50 },
        { "from only", 0, std::nullopt, std::nullopt, 50 },
        { "neither", std::nullopt, std::nullopt, std::nullopt, 100 },
        { "from and by", 10, std::nullopt, 20, 20 },
        { "by and to", std::nullopt, 40, 20, 30 },
        { "by only", std::nullopt, std::nullopt, -50, 75 },
        { "all three ignore by", 0, 10, 1000, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<CABasicAnimation> animation = widthAnimation(c.from, c.to, kCAMediaTimingFunctionLinear);
        animation->setByValue(c.by);
        layer->addAnimation(animation, "width", start);
        EXPECT_DOUBLE_EQ(widthAt(1.0), c.halfway);
        layer->removeAllAnimations();
    }
}

// All three animations are a quarter through at 0.5 s of 2. The position starts from the model's
// (50, 29), so it moves by a quarter of 100 on each axis to (75, 54); the colour likewise starts
// from the model's red.
TEST_F(BasicAnimation, AnimatesPointsColoursAndScales)
{
    layer->setBackgroundColor(CGColorMake(1, 0, 0, 1));
    Ref<CABasicAnimation> move = CABasicAnimation::animationWithKeyPath("position");
    move->setToValue(CGPointMake(150, 129));
    Ref<CABasicAnimation> fade = CABasicAnimation::animationWithKeyPath("backgroundColor");
    fade->setToValue(CGColorMake(0, 1, 0, 1));
    Ref<CABasicAnimation> shrink = CABasicAnimation::animationWithKeyPath("transform.scale.xy");
    shrink->setFromValue(1.0);
    shrink->setToValue(0.0);
    for (const auto& animation : { Ref<CABasicAnimation>(move), fade, shrink }) {
        animation->setDuration(2.0);
        // Using the key path as the key gives each animation a key of its own, so none replaces
        // another.
        layer->addAnimation(animation, animation->keyPath(), start);
    }

    CALayerState presented = layer->presentation(start + 0.5);
    EXPECT_EQ(presented.position, CGPointMake(75, 54));
    EXPECT_EQ(presented.backgroundColor, CGColorMake(0.75, 0.25, 0, 1));
    EXPECT_EQ(presented.transform, CATransform3DMakeScale(0.75, 0.75, 1));
    // A part of a property can be read even when the animation targets the whole of it, or a wider
    // path such as both scale axes.
    EXPECT_EQ(layer->presentationValue("position.x", start + 0.5), CAValue(75.0));
    EXPECT_EQ(layer->presentationValue("transform.scale.y", start + 0.5), CAValue(0.75));
}

// Colour and alpha are mixed separately from (0, 0, 0, 0), so halfway gives green 0.5 and alpha
// 0.5. After the end the layer is back to having no colour, which differs from holding a
// transparent one.
TEST_F(BasicAnimation, BackgroundFadesInFromNoColourAsTransparentBlack)
{
    Ref<CABasicAnimation> fade = CABasicAnimation::animationWithKeyPath("backgroundColor");
    fade->setToValue(CGColorMake(0, 1, 0, 1));
    fade->setDuration(1);
    layer->addAnimation(fade, "fade", start);
    EXPECT_EQ(layer->presentation(start + 0.5).backgroundColor, CGColorMake(0, 0.5, 0, 0.5));
    EXPECT_EQ(layer->presentation(start + 2).backgroundColor, std::nullopt);
}

// The second animation begins one second late, so at 0.5 s only the first applies and gives 13. At
// 1.0 s both are active, and the later one's 200 replaces the first one's 26; the values are not
// added.
TEST_F(BasicAnimation, LaterAnimationsOfOnePropertyWin)
{
    layer->addAnimation(widthAnimation(0, 52, kCAMediaTimingFunctionLinear), "first", start);
    Ref<CABasicAnimation> later = widthAnimation(200, 300, kCAMediaTimingFunctionLinear);
    later->setBeginTime(start + 1);
    layer->addAnimation(later, "second", start);

    EXPECT_EQ(widthAt(0.5), 13);
    EXPECT_EQ(widthAt(1.0), 200);
    // A whole-bounds animation added last overrides the width as well.
    Ref<CABasicAnimation> bounds = CABasicAnimation::animationWithKeyPath("bounds");
    bounds->setToValue(CGRectMake(0, 0, 0, 0));
    bounds->setFromValue(CGRectMake(0, 0, 80, 80));
    bounds->setDuration(10);
    layer->addAnimation(bounds, "bounds", start);
    // One second into a run of 10, a tenth of the way from 80 to 0 leaves 72.
    EXPECT_EQ(layer->presentation(start + 1).bounds, CGRectMake(0, 0, 72, 72));
}

// An unknown path is accepted when added and then has no effect on the presented state. Asking for
// its value gives an empty result, not a zero.
TEST_F(BasicAnimation, UnknownKeyPathPresentsNothing)
{
    Ref<CABasicAnimation> animation = CABasicAnimation::animationWithKeyPath("wobble");
    animation->setFromValue(0);
    animation->setToValue(1);
    layer->addAnimation(animation, "wobble", start);
    CALayerState presented = layer->presentation(start + 0.1);
    EXPECT_EQ(presented.bounds, layer->bounds());
    EXPECT_EQ(presented.position, layer->position());
    EXPECT_FALSE(layer->presentationValue("wobble", start + 0.1));
}

// Points cannot be applied to opacity, so the model's 1 shows although the animation is within its
// run at 0.1 s.
TEST_F(BasicAnimation, WrongKindOfValueLeavesThePropertyAlone)
{
    Ref<CABasicAnimation> animation = CABasicAnimation::animationWithKeyPath("opacity");
    animation->setFromValue(CGPointMake(0, 0));
    animation->setToValue(CGPointMake(1, 1));
    layer->addAnimation(animation, "opacity", start);
    EXPECT_EQ(layer->presentation(start + 0.1).opacity, 1.0f);
}

// At speed 2 the 2 s run takes 1 s of layer time, so 0.5 s is halfway. A time offset of 1 starts
// the run in its middle: it shows 26 at once and also ends after 1 s.
TEST_F(BasicAnimation, SpeedAndTimeOffsetMoveItsOwnClock)
{
    Ref<CABasicAnimation> fast = widthAnimation(0, 52, kCAMediaTimingFunctionLinear);
    fast->setSpeed(2);
    layer->addAnimation(fast, "width", start);
    EXPECT_EQ(widthAt(0.5), 26);
    EXPECT_EQ(widthAt(1.01), 100);

    Ref<CABasicAnimation> ahead = widthAnimation(0, 52, kCAMediaTimingFunctionLinear);
    ahead->setTimeOffset(1.0);
    layer->addAnimation(ahead, "width", start);
    EXPECT_EQ(widthAt(0), 26);
    EXPECT_EQ(widthAt(1.01), 100);
}

// A duration of 0 stands for 0.25 s, so 0.125 s is halfway and 0.25 s is still the last moment of
// the run.
TEST_F(BasicAnimation, ZeroDurationRunsAQuarterSecond)
{
    Ref<CABasicAnimation> animation = widthAnimation(0, 52, kCAMediaTimingFunctionLinear);
    animation->setDuration(0);
    layer->addAnimation(animation, "width", start);
    EXPECT_EQ(widthAt(0.125), 26);
    EXPECT_EQ(widthAt(0.25), 52);
    EXPECT_EQ(widthAt(0.26), 100);
}

}
}
