/*
 * Covers the basics of UIView on the device fixture: geometry, the stacking of subviews and their
 * layers, lifetime, hit testing, autoresizing and layout passes sent through the method table. Two
 * helpers flatten the view and layer stacks into pointer lists, back to front, so that order and
 * identity are compared in one step. For layout, a registered view class counts its own passes
 * while the test counts those that enter through the replaced table entry. The check against
 * cycles is built only without NDEBUG.
 */
#include "platform/uikit/UIView.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/testing/DeviceFixture.h"
#include "platform/uikit/UILabel.h"

#include <gtest/gtest.h>

namespace platform::testing {

using UIViewTest = DeviceFixture;

namespace {

// The pointers hold no reference, so a list is good only while its views live; the tests keep them
// in locals.
std::vector<UIView*> subviewsOf(UIView& view)
{
    std::vector<UIView*> list;
    for (auto& subview : view.subviews())
        list.push_back(subview.ptr());
    return list;
}

// Includes layers added straight to the view's layer, so this list can be longer than that of the
// subviews.
std::vector<CALayer*> sublayersOf(UIView& view)
{
    std::vector<CALayer*> list;
    for (auto& sublayer : view.layer().sublayers())
        list.push_back(sublayer.ptr());
    return list;
}

}

// Each step follows from origin = center - size / 2. Moving the centre to (160, 100) gives 160 -
// 64 = 96 and 100 - 32 = 68; shrinking to 10 by 10 about that centre gives 155 and 95.
TEST_F(UIViewTest, GeometryIsDefinedWithoutASuperview)
{
    auto view = UIView::create(CGRectMake(20, 40, 128, 64));
    EXPECT_EQ(view->frame(), CGRectMake(20, 40, 128, 64));
    EXPECT_EQ(view->bounds(), CGRectMake(0, 0, 128, 64));
    EXPECT_EQ(view->center(), CGPointMake(84, 72));
    view->setCenter(CGPointMake(160, 100));
    EXPECT_EQ(view->frame(), CGRectMake(96, 68, 128, 64));
    view->setBounds(CGRectMake(0, 0, 10, 10));
    EXPECT_EQ(view->frame(), CGRectMake(155, 95, 10, 10));
    view->setFrame(CGRectMake(11, 35, -104, 58));
    EXPECT_EQ(view->frame(), CGRectMake(11, 35, -104, 58)) << "a negative width is kept as given";
}

TEST_F(UIViewTest, SubviewsAndTheirLayersStackAlike)
{
    auto parent = UIView::create(CGRectMake(0, 0, 100, 100));
    auto a = UIView::create(CGRectZero);
    auto b = UIView::create(CGRectZero);
    auto c = UIView::create(CGRectZero);
    // Belongs to no subview and has to stay at the back while the subviews' layers are added and
    // moved in front of it.
    auto own = CALayer::layer();
    parent->layer().addSublayer(*own);
    parent->addSubview(a);
    parent->addSubview(b);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { a.ptr(), b.ptr() }));

    parent->addSubview(a);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { b.ptr(), a.ptr() })) << "adding again brings it to the front";
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { own.get(), &b->layer(), &a->layer() }));

    // The index counts subviews, not layers, so c's layer goes behind b's but stays in front of
    // own.
    parent->insertSubviewAtIndex(c, 0);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { c.ptr(), b.ptr(), a.ptr() }));
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { own.get(), &c->layer(), &b->layer(), &a->layer() }));
    EXPECT_EQ(c->superview(), parent.ptr());

    b->removeFromSuperview();
    // There is no superview left by now, and the repeated call has to change nothing.
    b->removeFromSuperview();
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { c.ptr(), a.ptr() }));
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(b->layer().superlayer(), nullptr);

    auto other = UIView::create(CGRectZero);
    other->addSubview(a);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { c.ptr() })) << "a view has one parent";
    EXPECT_EQ(a->superview(), other.ptr());
}

// The inner scope destroys the parent while the test still holds the child. The child's links
// upwards must be cleared then, or they would point at freed objects.
TEST_F(UIViewTest, SubviewOutlivesItsParent)
{
    auto child = UIView::create(CGRectZero);
    {
        auto parent = UIView::create(CGRectZero);
        parent->addSubview(child);
    }
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_EQ(child->layer().superlayer(), nullptr);
}

TEST_F(UIViewTest, HitTestingSkipsViewsThatTakeNoTouches)
{
    auto screen = UIView::create(CGRectMake(0, 0, 320, 568));
    auto beneath = UIView::create(CGRectMake(0, 0, 320, 568));
    auto button = UIView::create(CGRectMake(100, 100, 50, 50));
    auto overlay = UIView::create(CGRectMake(0, 0, 320, 568));
    auto overlayChild = UIView::create(CGRectMake(90, 90, 100, 100));
    screen->addSubview(beneath);
    beneath->addSubview(button);
    screen->addSubview(overlay);
    overlay->addSubview(overlayChild);

    // The point lies in overlayChild (90 to 190), button (100 to 150) and beneath. Each step below
    // takes away the front-most candidate, so the hit moves one view further back.
    EXPECT_EQ(screen->hitTest(CGPointMake(120, 120)), overlayChild.ptr());
    overlay->setUserInteractionEnabled(false);
    EXPECT_EQ(screen->hitTest(CGPointMake(120, 120)), button.ptr()) << "nor is anything inside a view that takes no touches";
    EXPECT_EQ(screen->hitTest(CGPointMake(10, 10)), beneath.ptr());
    button->setHidden(true);
    EXPECT_EQ(screen->hitTest(CGPointMake(120, 120)), beneath.ptr());
    EXPECT_EQ(screen->hitTest(CGPointMake(400, 10)), nullptr);
    // A label starts out taking no touches, unlike the plain views above.
    EXPECT_FALSE(UILabel::create(CGRectZero)->isUserInteractionEnabled());
}

TEST_F(UIViewTest, FlexibleSubviewsFollowTheirParentsSize)
{
    auto parent = UIView::create(CGRectMake(0, 0, 100, 100));
    auto both = UIView::create(CGRectMake(0, 0, 100, 100));
    both->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    // Without a mask neither origin nor size reacts to the parent.
    auto fixed = UIView::create(CGRectMake(10, 10, 20, 20));
    auto leftMargin = UIView::create(CGRectMake(10, 10, 20, 20));
    leftMargin->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    for (auto* view : { &both, &fixed, &leftMargin })
        parent->addSubview(*view);

    parent->setFrame(CGRectMake(0, 0, 128, 64));
    EXPECT_EQ(both->frame(), CGRectMake(0, 0, 128, 64));
    EXPECT_EQ(fixed->frame(), CGRectMake(10, 10, 20, 20));
    // The parent gains 28 in width and the flexible left margin takes all of it: 10 + 28 = 38.
    // Nothing vertical is flexible, so the parent's loss of 36 in height changes neither y nor
    // height.
    EXPECT_EQ(leftMargin->frame(), CGRectMake(38, 10, 20, 20));
}

// Registered as a class of its own, so its layoutSubviews entry can be replaced without changing
// that of UIView. The override counts the passes that get through to it, and this count has to
// rise together with the hook's.
class LayoutCountingView : public UIView {
    PLATFORM_OBJECT(LayoutCountingView, UIView)
public:
    static Ref<LayoutCountingView> create() { return adoptRef(*new LayoutCountingView); }
    void layoutSubviews() override { ++ownLayouts; }
    int ownLayouts { 0 };

private:
    LayoutCountingView()
        : UIView(CGRectMake(0, 0, 10, 10))
    {
    }
};

PLATFORM_DEFINE_CLASS(LayoutCountingView)

TEST_F(UIViewTest, LayoutGoesThroughTheMethodTable)
{
    // Both are static because the replacement captures nothing, which lets it convert to a
    // function pointer.
    static int s_replaced = 0;
    static IMP s_original = nullptr;
    auto replacement = +[](id self, SEL sel) {
        ++s_replaced;
        callImplementation(s_original, self, sel);
    };
    // The call returns the earlier implementation only if this class had an entry of its own. For
    // an inherited method it gives null, and the lookup on UIView fills the gap. This must be
    // settled before the first layout, since the replacement calls s_original unchecked.
    s_original = class_replaceMethod(LayoutCountingView::classObject(), selector("layoutSubviews"), reinterpret_cast<IMP>(replacement), "v@:");
    if (!s_original)
        s_original = class_getMethodImplementation(UIView::classObject(), selector("layoutSubviews"));

    auto view = LayoutCountingView::create();
    view->layoutIfNeeded();
    view->layoutIfNeeded();
    EXPECT_EQ(s_replaced, 1) << "one pass until layout is needed again";
    EXPECT_EQ(view->ownLayouts, 1);
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(s_replaced, 2);
    EXPECT_EQ(view->ownLayouts, 2);
}

#ifndef NDEBUG
// Covers a view added to itself and a loop by way of its child. EXPECT_DEATH runs its statement in
// another process, so the tree in this one stays as built.
TEST_F(UIViewTest, AddingAViewInsideItselfStopsADebugBuild)
{
    auto parent = UIView::create(CGRectZero);
    auto child = UIView::create(CGRectZero);
    parent->addSubview(child);
    EXPECT_DEATH(parent->addSubview(parent), "itself");
    EXPECT_DEATH(child->addSubview(parent), "itself");
}
#endif

}
