/*
 * Checks which view hitTest returns for a point given in the top view's coordinates: the
 * front-most one that takes touches, however deep it lies. The point is converted on the way down,
 * so frames and a scrolled bounds origin both count. A view that cannot be touched takes its whole
 * subtree out of the search.
 */
#include "UIKitTest.h"

#include "platform/uikit/UIView.h"

#include <functional>

namespace platform::testing {

using UIViewHitTest = UIKitTest;

TEST_F(UIViewHitTest, FrontMostSubviewUnderThePointIsHitInItsOwnCoordinates)
{
    auto screen = UIView::create(CGRectMake(0, 0, 320, 568));
    auto back = UIView::create(CGRectMake(0, 0, 320, 568));
    auto panel = UIView::create(CGRectMake(0, 100, 320, 200));
    auto button = UIView::create(CGRectMake(10, 10, 50, 50));
    screen->addSubview(back);
    screen->addSubview(panel);
    panel->addSubview(button);

    // The point (20, 120) is (20, 20) in the panel and (10, 10) in the button. The last point, at
    // y = 400, lies below the panel's end at 300.
    EXPECT_EQ(screen->hitTest(CGPointMake(20, 120)), button.ptr());
    EXPECT_EQ(screen->hitTest(CGPointMake(100, 120)), panel.ptr());
    EXPECT_EQ(screen->hitTest(CGPointMake(100, 400)), back.ptr());
    EXPECT_EQ(screen->hitTest(CGPointMake(-1, 10)), nullptr) << "outside the view";
    EXPECT_TRUE(panel->pointInside(CGPointMake(0, 0)));
    EXPECT_FALSE(panel->pointInside(CGPointMake(320, 0))) << "the right edge belongs to the neighbour";

    // A scrolled bounds origin shifts what lies under a point.
    panel->setBounds(CGRectMake(0, 50, 320, 200));
    // Screen y 120 is now 120 - 100 + 50 = 70 in the panel, past the button's end at 60, while 105
    // becomes 55 and falls inside it.
    EXPECT_EQ(screen->hitTest(CGPointMake(20, 120)), panel.ptr());
    EXPECT_EQ(screen->hitTest(CGPointMake(20, 105)), button.ptr());
}

TEST_F(UIViewHitTest, TouchesPassThroughViewsThatCannotTakeThem)
{
    struct Case {
        const char* name;
        std::function<void(UIView&)> makeUntouchable;
    } cases[] = {
        { "takes no touches", [](UIView& v) { v.setUserInteractionEnabled(false); } },
        { "hidden", [](UIView& v) { v.setHidden(true); } },
        { "nearly transparent", [](UIView& v) { v.setAlpha(0.009); } },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = UIView::create(CGRectMake(0, 0, 320, 568));
        auto beneath = UIView::create(CGRectMake(0, 0, 320, 568));
        auto overlay = UIView::create(CGRectMake(0, 0, 320, 568));
        auto gauge = UIView::create(CGRectMake(96, 220, 128, 128)); // touchable itself
        screen->addSubview(beneath);
        screen->addSubview(overlay);
        overlay->addSubview(gauge);
        // Proves the gauge can be reached first, so that a later hit on beneath comes from the
        // change to the overlay.
        ASSERT_EQ(screen->hitTest(CGPointMake(160, 284)), gauge.ptr());

        c.makeUntouchable(overlay);
        EXPECT_EQ(screen->hitTest(CGPointMake(160, 284)), beneath.ptr()) << "nor is anything inside it hit";
        EXPECT_EQ(screen->hitTest(CGPointMake(5, 5)), beneath.ptr());
    }
}

// The limit itself still counts as touchable: 0.01 is hit, 0.009 in the cases above is not.
TEST_F(UIViewHitTest, AViewAtAlphaOneHundredthIsStillHit)
{
    auto view = UIView::create(CGRectMake(0, 0, 10, 10));
    view->setAlpha(0.01);
    EXPECT_EQ(view->hitTest(CGPointMake(5, 5)), view.ptr());
}

}
