/*
 * Checks how a layer keeps its attached animations: their keys and order, when each begins, how
 * often it repeats, what it shows outside its run and when it is dropped. The tests slide x from 0
 * to 100 and ask for the presentation at chosen times. Asking is not a pure read, because it
 * removes animations that have ended and are not kept, so the order of the checks is part of each
 * test. The media time test is the one that moves the main run loop's clock, and it resets the
 * loop before and after.
 */
#include "Printers.h"
#include "TestLayers.h"

#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/MediaTime.h"

#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace platform {
namespace {

// Position x from 0 to 100 over 2 s of linear time; the model x is -1.
class AttachedAnimations : public ::testing::Test {
protected:
    // The slides in use never give -1 at the times asked, so that value means that the model is
    // showing.
    AttachedAnimations() { layer->setPosition({ -1, 0 }); }

    // Makes a new animation for each call, since tests adjust the result and adding an animation
    // freezes it.
    static Ref<CABasicAnimation> slide()
    {
        Ref<CABasicAnimation> animation = CABasicAnimation::animationWithKeyPath("position.x");
        animation->setFromValue(0);
        animation->setToValue(100);
        animation->setDuration(2);
        return animation;
    }

    // May change the layer: an animation past its end that is removed on completion is gone after
    // this call.
    double xAt(double time) { return layer->presentation(time).position.x; }

    Ref<CALayer> layer = makeLayer();
};

// Exactly 2.0 s still belongs to the run, so the animation shows 100 and stays. The question at
// 2.5 finds it ended and removes it for good.
TEST_F(AttachedAnimations, RemovedOnCompletionGoesOnlyOnceAskedPastItsEnd)
{
    layer->addAnimation(slide(), "slide", 0);
    EXPECT_EQ(xAt(2.0), 100);
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string> { "slide" });
    // Time moving on removes nothing by itself; asking does.
    EXPECT_TRUE(layer->animationForKey("slide"));
    EXPECT_EQ(xAt(2.5), -1);
    EXPECT_TRUE(layer->animationKeys().empty());
    EXPECT_FALSE(layer->animationForKey("slide"));
    // Once gone it is gone, even when asked about an earlier time.
    EXPECT_EQ(xAt(1.0), -1);
}

// The run lasts from 11 to 13, so 10.5 is before it, 12 is halfway and 100 is long after.
// Backwards shows the first value early and forwards holds the last one, but only while the
// animation is attached. With removal on completion, "both" therefore still shows 0 before the run
// and the model after it.
TEST_F(AttachedAnimations, FillModeDecidesWhatAKeptAnimationShowsOutsideItsRun)
{
    struct Case {
        const char* name;
        CAFillMode fill;
        bool removedOnCompletion;
        double before;
        double after;
        bool keptAfter;
    };
    // Added at 10, with its begin time at 11.
    const Case cases[] = {
        { "kept, removed fill", CAFillMode::Removed, false, -1, -1, true },
        { "kept, forwards", CAFillMode::Forwards, false, -1, 100, true },
        { "kept, backwards", CAFillMode::Backwards, false, 0, -1, true },
        { "kept, both", CAFillMode::Both, false, 0, 100, true },
        // Removal on completion wins over a forwards fill.
        { "removed, forwards", CAFillMode::Forwards, true, -1, -1, false },
        { "removed, both", CAFillMode::Both, true, 0, -1, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<CABasicAnimation> animation = slide();
        animation->setFillMode(c.fill);
        animation->setRemovedOnCompletion(c.removedOnCompletion);
        animation->setBeginTime(11);
        layer->addAnimation(animation, "slide", 10);
        EXPECT_EQ(xAt(10.5), c.before);
        EXPECT_EQ(xAt(12), 50);
        EXPECT_EQ(xAt(100), c.after);
        EXPECT_EQ(!layer->animationKeys().empty(), c.keptAfter);
        layer->removeAllAnimations();
    }
}

TEST_F(AttachedAnimations, RepeatCountRunsAgainFromTheStart)
{
    struct Case {
        float repeatCount;
        double at;
        double x;
    };
    const Case cases[] = {
        { 0, 1, 50 },
        { 0, 2.5, 100 },
        { 2, 2.5, 25 },
        { 2, 4, 100 },
        { 2, 4.5, 100 }, // forwards fill holds the end of the last run
        { 1.5, 2.5, 25 },
        { 1.5, 3, 50 },
        { 1.5, 3.5, 50 }, // a fractional count stops part-way and holds there
        { HUGE_VALF, 2001, 50 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "repeat " << c.repeatCount << " at " << c.at);
        Ref<CABasicAnimation> animation = slide();
        animation->setRepeatCount(c.repeatCount);
        animation->setFillMode(CAFillMode::Forwards);
        // Needed for the times past the end, where a removed animation would show the model
        // whatever its fill mode.
        animation->setRemovedOnCompletion(false);
        layer->addAnimation(animation, "slide", 0);
        EXPECT_NEAR(xAt(c.at), c.x, 1e-9);
        layer->removeAllAnimations();
    }
}

// Replacing takes the old entry out and adds the new one at the end, which is why the keys read
// "other", "slide". At 1 s the replacement is halfway to 200; once it is removed, "other" shows
// halfway to -100.
TEST_F(AttachedAnimations, NewAnimationUnderATakenKeyReplacesTheOld)
{
    Ref<CABasicAnimation> first = slide();
    Ref<CABasicAnimation> second = slide();
    second->setToValue(200);
    Ref<CABasicAnimation> other = slide();
    other->setToValue(-100);
    layer->addAnimation(first, "slide", 0);
    layer->addAnimation(other, "other", 0);
    layer->addAnimation(second, "slide", 0);

    EXPECT_EQ(layer->animationKeys(), (std::vector<std::string> { "other", "slide" }));
    EXPECT_EQ(layer->animationForKey("slide").get(), second.ptr());
    // The replacement goes last, so it wins over "other".
    EXPECT_EQ(xAt(1), 100);

    layer->removeAnimationForKey("slide");
    EXPECT_EQ(xAt(1), -50);
    // Removing a key that is not attached does nothing.
    layer->removeAnimationForKey("nothing");
    layer->removeAllAnimations();
    EXPECT_TRUE(layer->animationKeys().empty());
    EXPECT_EQ(xAt(1), -1);
}

// An empty key does not identify an animation: both stay attached, neither is listed and neither
// can be looked up. The second wins with 100 at 1 s, and both are dropped when asked about 3 s.
TEST_F(AttachedAnimations, AnimationsWithoutAKeyAreNeverReplaced)
{
    layer->addAnimation(slide(), "", 0);
    Ref<CABasicAnimation> second = slide();
    second->setToValue(200);
    layer->addAnimation(second, "", 0);
    EXPECT_TRUE(layer->animationKeys().empty());
    EXPECT_FALSE(layer->animationForKey(""));
    EXPECT_EQ(xAt(1), 100);
    EXPECT_EQ(xAt(3), -1);
}

// A begin time of 0 is replaced by the time of adding, 42, while a given 50 is kept even though it
// lies ahead. An unknown key gives an empty result.
TEST_F(AttachedAnimations, BeginTimeZeroMeansWhenAdded)
{
    layer->addAnimation(slide(), "now", 42);
    EXPECT_EQ(layer->animationBeginTimeForKey("now"), 42);
    Ref<CABasicAnimation> later = slide();
    later->setBeginTime(50);
    layer->addAnimation(later, "later", 42);
    EXPECT_EQ(layer->animationBeginTimeForKey("later"), 50);
    EXPECT_EQ(later->beginTime(), 50);
    EXPECT_FALSE(layer->animationBeginTimeForKey("none"));
}

TEST(MediaTime, IsTheMainRunLoopsClock)
{
    // The main run loop is shared by the whole process, so the test starts from a fresh one and
    // resets it at the end to keep its virtual clock away from other tests.
    RunLoop::resetMainForTesting();
    RunLoop::main().useVirtualClock(5);
    RunLoop::main().runFor(2.5);
    EXPECT_EQ(CACurrentMediaTime(), 7.5);

    // An animation added without a time starts at the media time.
    Ref<CALayer> layer = makeLayer();
    Ref<CABasicAnimation> slide = CABasicAnimation::animationWithKeyPath("position.x");
    slide->setToValue(100);
    slide->setDuration(2);
    layer->addAnimation(slide, "slide");
    EXPECT_EQ(layer->animationBeginTimeForKey("slide"), 7.5);
    RunLoop::main().runFor(1);
    // The clock now reads 8.5, one second into the 2 s run that began at 7.5, so x is halfway to
    // 100.
    EXPECT_EQ(layer->presentation(CACurrentMediaTime()).position.x, 50);
    RunLoop::resetMainForTesting();
}

// The begin time is kept by each layer, not in the shared animation, so adding it again does not
// move the first run. At time 1 one layer is halfway and the other just starting; at 2.5 the
// second is 1.5 s in, which gives 75.
TEST_F(AttachedAnimations, OneAnimationCanRunOnTwoLayersFromDifferentTimes)
{
    Ref<CABasicAnimation> shared = slide();
    Ref<CALayer> other = makeLayer();
    layer->addAnimation(shared, "slide", 0);
    other->addAnimation(shared, "slide", 1);
    EXPECT_EQ(xAt(1), 50);
    EXPECT_EQ(other->presentation(1).position.x, 0);
    EXPECT_EQ(other->presentation(2.5).position.x, 75);
}

}
}
