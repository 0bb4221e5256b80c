#include "platform/uikit/UIView.h"

#include "platform/testing/DeviceFixture.h"

#include <gtest/gtest.h>

namespace platform::testing {

using UIViewAnimationTest = DeviceFixture;

namespace {

double presentedWidth(UIView& view, double time) { return view.layer().presentation(time).bounds.size.width; }
double presentedLeft(UIView& view, double time) { return view.layer().presentation(time).frame().origin.x; }

}

TEST_F(UIViewAnimationTest, ChangesInsideTheBlockAnimateFromWhatIsShown)
{
    auto bar = UIView::create(CGRectMake(11, 35, 0, 58));
    bar->setBackgroundColor(UIColor::greenColor());
    double start = now();
    bool finished = false;
    UIView::animateWithDuration(2.0, [&] {
        bar->setFrame(CGRectMake(11, 35, 52, 58));
        bar->setBackgroundColor(UIColor::redColor());
    }, [&](bool done) { finished = done; });

    EXPECT_EQ(bar->frame().size.width, 52) << "the model holds the end value at once";
    EXPECT_EQ(presentedWidth(bar, start), 0);
    EXPECT_NEAR(presentedWidth(bar, start + 1.0), 26, 1e-9);
    EXPECT_NEAR(presentedLeft(bar, start + 1.0), 11, 1e-9) << "it grows from its left end";
    EXPECT_EQ(presentedWidth(bar, start + 2.0), 52);
    auto halfway = bar->layer().presentation(start + 1.0).backgroundColor;
    ASSERT_TRUE(halfway);
    EXPECT_NEAR(halfway->red, 0.5, 1e-9);
    EXPECT_NEAR(halfway->green, 0.5, 1e-9);

    loop().runUntil(start + 2.0);
    EXPECT_TRUE(finished);
}

TEST_F(UIViewAnimationTest, AnimationInterruptedMidwayContinuesFromWhereItStands)
{
    auto bar = UIView::create(CGRectMake(0, 0, 0, 10));
    UIView::animateWithDuration(2.0, [&] { bar->setFrame(CGRectMake(0, 0, 100, 10)); });
    loop().runUntil(1.0);
    UIView::animateWithDuration(2.0, [&] { bar->setFrame(CGRectMake(0, 0, 0, 10)); });
    EXPECT_NEAR(presentedWidth(bar, 1.0), 50, 1e-9);
    EXPECT_NEAR(presentedWidth(bar, 2.0), 25, 1e-9);
    EXPECT_EQ(presentedWidth(bar, 3.0), 0);
}

TEST_F(UIViewAnimationTest, ChangeOutsideABlockShowsAtOnceAndEndsTheAnimation)
{
    auto bar = UIView::create(CGRectMake(0, 0, 0, 10));
    UIView::animateWithDuration(2.0, [&] { bar->setFrame(CGRectMake(0, 0, 100, 10)); });
    loop().runUntil(1.0);
    bar->setFrame(CGRectMake(0, 0, 0, 10));
    EXPECT_EQ(presentedWidth(bar, 1.0), 0);
    EXPECT_EQ(presentedWidth(bar, 1.5), 0);
    EXPECT_TRUE(bar->layer().animationKeys().empty());
}

}
