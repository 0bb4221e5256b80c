/*
 * Checks the arithmetic that ties a view's frame, bounds and center together, and how a parent's
 * new size reaches its subviews through their autoresizing masks. The frame's origin is the center
 * minus half the bounds size. The first test uses a lone view, while the others resize the top of
 * a small tree and read the frames below it. Those frames are right as soon as the setter returns,
 * with no layout pass in between.
 */
#include "UIKitTest.h"

#include "platform/uikit/UIView.h"

namespace platform::testing {

using UIViewGeometry = UIKitTest;

// The centre is the origin plus half the size: 20 + 64 = 84 and 40 + 32 = 72. Moved to (160, 284),
// it puts the origin at 160 - 64 = 96 and 284 - 32 = 252.
TEST_F(UIViewGeometry, FrameBoundsAndCenterAgreeWithoutASuperview)
{
    auto view = UIView::create(CGRectMake(20, 40, 128, 64));
    EXPECT_EQ(view->frame(), CGRectMake(20, 40, 128, 64));
    EXPECT_EQ(view->bounds(), CGRectMake(0, 0, 128, 64));
    EXPECT_EQ(view->center(), CGPointMake(84, 72));
    EXPECT_EQ(view->layer().position(), CGPointMake(84, 72));

    view->setCenter(CGPointMake(160, 284));
    EXPECT_EQ(view->frame(), CGRectMake(96, 252, 128, 64));
    EXPECT_EQ(view->bounds().size, CGSizeMake(128, 64));

    // Bounds change about the centre; the origin of the bounds does not move the frame.
    view->setBounds(CGRectMake(5, 5, 100, 20));
    EXPECT_EQ(view->center(), CGPointMake(160, 284));
    EXPECT_EQ(view->frame(), CGRectMake(110, 274, 100, 20));

    view->setFrame(CGRectMake(1, 2, 3, 4));
    EXPECT_EQ(view->frame(), CGRectMake(1, 2, 3, 4));
    // setFrame changes only the size of the bounds; their origin of (5, 5) stays from the call
    // before.
    EXPECT_EQ(view->bounds(), CGRectMake(5, 5, 3, 4));

    // A negative width is kept as given (a gauge's bar at an unknown level).
    view->setFrame(CGRectMake(11, 35, -104, 58));
    EXPECT_EQ(view->frame(), CGRectMake(11, 35, -104, 58));
}

TEST_F(UIViewGeometry, SubviewsFollowTheirAutoresizingMaskWhenTheSizeChanges)
{
    // The parent grows by 100 across and 50 down. A lone flexible part takes the whole change, as
    // in 80 + 100 = 180. Two margins of 10 take 50 each, so x becomes 60. A margin of 10 and a
    // width of 80 share by length, 10 / 90 and 80 / 90 of the 100.
    struct Case {
        const char* name;
        UIViewAutoresizing mask;
        CGRect expected;
    } cases[] = {
        { "none", UIViewAutoresizingNone, { { 10, 10 }, { 80, 80 } } },
        { "flexible width and height", UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight, { { 10, 10 }, { 180, 130 } } },
        { "flexible left and top margins", UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin, { { 110, 60 }, { 80, 80 } } },
        { "flexible right and bottom margins", UIViewAutoresizingFlexibleRightMargin | UIViewAutoresizingFlexibleBottomMargin, { { 10, 10 }, { 80, 80 } } },
        { "both side margins share", UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin, { { 60, 10 }, { 80, 80 } } },
        { "margin and width by their lengths", UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleWidth,
            { { 10 + 100 * 10 / 90.0, 10 }, { 80 + 100 * 80 / 90.0, 80 } } },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New views for each case, so that none starts from frames the case before has changed.
        auto parent = UIView::create(CGRectMake(0, 0, 100, 100));
        auto child = UIView::create(CGRectMake(10, 10, 80, 80));
        child->setAutoresizingMask(c.mask);
        parent->addSubview(child);
        parent->setFrame(CGRectMake(0, 0, 200, 150));
        EXPECT_DOUBLE_EQ(child->frame().origin.x, c.expected.origin.x);
        EXPECT_DOUBLE_EQ(child->frame().origin.y, c.expected.origin.y);
        EXPECT_DOUBLE_EQ(child->frame().size.width, c.expected.size.width);
        EXPECT_DOUBLE_EQ(child->frame().size.height, c.expected.size.height);
    }
}

TEST_F(UIViewGeometry, AutoresizingReachesDownTheTreeAndOnlyOnASizeChange)
{
    auto gauge = UIView::create(CGRectMake(20, 40, 64, 64));
    auto outline = UIView::create(CGRectMake(0, 0, 64, 64));
    auto inner = UIView::create(CGRectMake(0, 0, 64, 64));
    outline->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    inner->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    gauge->addSubview(outline);
    outline->addSubview(inner);

    gauge->setCenter(CGPointMake(300, 300)); // a move alone resizes nothing
    EXPECT_EQ(outline->frame(), CGRectMake(0, 0, 64, 64));

    gauge->setBounds(CGRectMake(0, 0, 128, 128));
    EXPECT_EQ(outline->frame(), CGRectMake(0, 0, 128, 128));
    // Resizing outline resizes inner in turn, but inner is flexible in width only, so its height
    // stays 64.
    EXPECT_EQ(inner->frame(), CGRectMake(0, 0, 128, 64));

    gauge->setAutoresizesSubviews(false);
    gauge->setBounds(CGRectMake(0, 0, 32, 32));
    EXPECT_EQ(outline->frame(), CGRectMake(0, 0, 128, 128));
}

}
