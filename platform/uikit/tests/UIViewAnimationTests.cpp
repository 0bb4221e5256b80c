/*
 * Checks how setters called inside a UIView animation block become animations on the view's layer
 * while the view itself takes the new values at once. The fixture runs the loop to time 10 and
 * makes a green bar of zero width, and grow() animates that bar's width and colour over 2 s. The
 * tests then read the layer's presentation at chosen times, or its animation keys. Those times may
 * lie ahead of now(), so a whole curve can be sampled without running the loop.
 */
#include "UIKitTest.h"

#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/uikit/UIView.h"

#include <optional>
#include <vector>

namespace platform::testing {

namespace {

CGRect presentedFrame(UIView& view, double time) { return view.layer().presentation(time).frame(); }

// ASSERT_TRUE returns from this helper alone, so a missing colour fails here without being
// dereferenced and the calling test goes on.
void expectColorNear(const std::optional<CGColor>& color, CGColor expected)
{
    ASSERT_TRUE(color);
    EXPECT_NEAR(color->red, expected.red, 1e-6);
    EXPECT_NEAR(color->green, expected.green, 1e-6);
    EXPECT_NEAR(color->blue, expected.blue, 1e-6);
    EXPECT_NEAR(color->alpha, expected.alpha, 1e-6);
}

}

class UIViewAnimationTest : public UIKitTest {
protected:
    void SetUp() override
    {
        UIKitTest::SetUp();
        loop().runUntil(10); // animations start at "now", not at 0
        // With width 0 the centre is at x = 11, and with width 52 at 11 + 26 = 37. Growing from
        // the left end therefore needs the position to move along with the bounds.
        bar = UIView::create(CGRectMake(11, 35, 0, 58)).ptr();
        bar->setBackgroundColor(UIColor::greenColor());
    }

    // The gauge's growth: the width and the colour over 2 s.
    void grow(CGFloat width, Ref<UIColor> color)
    {
        // The block runs during the call, as the model's new frame right after grow() shows, so
        // capturing the arguments by reference is enough.
        UIView::animateWithDuration(2.0, [&] {
            // Read from the model, which holds the target of an earlier grow() and not the width
            // on screen.
            auto frame = bar->frame();
            frame.size.width = width;
            bar->setFrame(frame);
            bar->setBackgroundColor(color);
        });
    }

    RefPtr<UIView> bar;
};

TEST_F(UIViewAnimationTest, FramePropertiesEaseInAndOutFromNowToTheNewValue)
{
    double start = now();
    grow(52, UIColor::redColor());
    EXPECT_EQ(bar->frame(), CGRectMake(11, 35, 52, 58)) << "the model takes the new value at once";
    auto bounds = bar->layer().animationForKey("bounds");
    // The cast gives null for a missing animation and for one of another class, so the assertion
    // covers both.
    auto* basic = dynamic_cast<CABasicAnimation*>(bounds.get());
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->duration(), 2.0);
    EXPECT_EQ(bar->layer().animationBeginTimeForKey("bounds"), start);
    EXPECT_EQ(bar->layer().animationKeys(), (std::vector<std::string> { "bounds", "position", "backgroundColor" }));

    // Easing in and out is symmetric, so half the time gives half the change: 52 / 2 = 26, and
    // green and red meet at 0.5 each. The sample at 3.0 lies past the end and shows the final
    // value.
    struct Sample {
        double at;
        double width;
        CGColor color;
    } samples[] = {
        { 0, 0, { 0, 1, 0, 1 } },
        { 1.0, 26, { 0.5, 0.5, 0, 1 } },
        { 2.0, 52, { 1, 0, 0, 1 } },
        { 3.0, 52, { 1, 0, 0, 1 } },
    };
    for (auto& s : samples) {
        SCOPED_TRACE(s.at);
        CGRect frame = presentedFrame(*bar, start + s.at);
        EXPECT_NEAR(frame.size.width, s.width, 1e-6);
        // Halfway, position.x is 24 and the width 26, so the left edge is 24 - 13 = 11. It holds
        // still only while both animations keep the same curve and start.
        EXPECT_NEAR(frame.origin.x, 11, 1e-9) << "the bar grows from its left end";
        EXPECT_EQ(frame.size.height, 58);
        expectColorNear(bar->layer().presentation(start + s.at).backgroundColor, s.color);
    }

}

// The second grow() starts from the presented width of 26, not from the model's 52. One second on
// it stands at 26 / 2 = 13, and after two at 0.
TEST_F(UIViewAnimationTest, AnInterruptedAnimationGoesOnFromWhereItStands)
{
    grow(52, UIColor::redColor());
    loop().runUntil(now() + 1.0);
    double restart = now();
    grow(0, UIColor::greenColor());
    EXPECT_NEAR(presentedFrame(*bar, restart).size.width, 26, 1e-6) << "no jump back to the start";
    expectColorNear(bar->layer().presentation(restart).backgroundColor, { 0.5, 0.5, 0, 1 });
    EXPECT_NEAR(presentedFrame(*bar, restart + 1.0).size.width, 13, 1e-6);
    EXPECT_NEAR(presentedFrame(*bar, restart + 2.0).size.width, 0, 1e-9);
    EXPECT_EQ(bar->layer().animationKeys().size(), 3u) << "each key names one animation";
}

TEST_F(UIViewAnimationTest, ASetOutsideABlockShowsAtOnceAndStopsTheRunningAnimation)
{
    grow(52, UIColor::redColor());
    loop().runUntil(now() + 1.0);

    bar->setFrame(CGRectMake(11, 35, 0, 58)); // the gauge's reload
    EXPECT_EQ(presentedFrame(*bar, now()), CGRectMake(11, 35, 0, 58));
    // The old animation had a second left to run, so one left in place would show a width between
    // 26 and 52 here.
    EXPECT_EQ(presentedFrame(*bar, now() + 0.5), CGRectMake(11, 35, 0, 58));
    EXPECT_FALSE(bar->layer().animationForKey("bounds"));
    EXPECT_FALSE(bar->layer().animationForKey("position"));
    // The colour was not set again, so its fade goes on.
    EXPECT_TRUE(bar->layer().animationForKey("backgroundColor"));

    bar->setBackgroundColor(nullptr);
    EXPECT_FALSE(bar->layer().presentation(now()).backgroundColor);
    EXPECT_TRUE(bar->layer().animationKeys().empty());
}

TEST_F(UIViewAnimationTest, EachPropertyAnimatesUnderItsLayersKey)
{
    auto view = UIView::create(CGRectMake(0, 0, 100, 100));
    double start = now();
    UIView::animateWithDuration(1.0, [&] {
        view->setCenter(CGPointMake(150, 50));
        view->setAlpha(0);
    });
    EXPECT_EQ(view->layer().animationKeys(), (std::vector<std::string> { "position", "opacity" }));
    EXPECT_NEAR(view->layer().presentation(start + 0.5).position.x, 100, 1e-6);
    EXPECT_NEAR(view->layer().presentation(start + 0.5).opacity, 0.5, 1e-6);

    // Past the end of the first animation the layer shows the model's centre, so setting that
    // centre again finds no difference to animate.
    loop().runUntil(start + 1.5);
    UIView::animateWithDuration(1.0, [&] {
        view->setBounds(CGRectMake(0, 0, 50, 100));
        view->setCenter(view->center()); // unchanged: nothing to animate
    });
    EXPECT_TRUE(view->layer().animationForKey("bounds"));
    EXPECT_FALSE(view->layer().animationForKey("position")) << "the value it shows now is its value";
}

// The inner 0.5 s holds only while the inner block runs. setCenter comes after it and gets the
// outer 2 s, so the end of a block has to bring back the duration around it.
TEST_F(UIViewAnimationTest, TheInnermostBlocksDurationApplies)
{
    auto view = UIView::create(CGRectMake(0, 0, 100, 100));
    UIView::animateWithDuration(2.0, [&] {
        UIView::animateWithDuration(0.5, [&] { view->setAlpha(0.5); });
        view->setCenter(CGPointMake(0, 0));
    });
    EXPECT_EQ(view->layer().animationForKey("opacity")->duration(), 0.5);
    EXPECT_EQ(view->layer().animationForKey("position")->duration(), 2.0);

    // No block of any duration around it: at once.
    view->setAlpha(1);
    EXPECT_FALSE(view->layer().animationForKey("opacity"));
}

TEST_F(UIViewAnimationTest, CompletionRunsOnTheMainRunLoopOnceTheDurationHasPassed)
{
    double start = now();
    std::vector<double> completions;
    UIView::animateWithDuration(
        2.0, [&] { bar->setAlpha(0); }, [&](bool finished) {
            EXPECT_TRUE(finished);
            completions.push_back(now());
        });
    EXPECT_TRUE(completions.empty()) << "never during the call";
    loop().runUntil(start + 1.9);
    EXPECT_TRUE(completions.empty());
    loop().runUntil(start + 3);
    // The loop was asked to run on to start + 3, yet the callback read start + 2.0: it fires at
    // its due time, and once.
    EXPECT_EQ(completions, (std::vector<double> { start + 2.0 }));
}

}
