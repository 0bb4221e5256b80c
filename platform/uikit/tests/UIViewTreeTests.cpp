/*
 * Checks that the view tree and the layer tree stay in step when subviews are added, inserted,
 * moved and removed, by comparing both orders from back to front. A parent keeps its subviews
 * alive, which the tests observe through a view that counts its destruction. The links upwards,
 * superview and superlayer, have to be empty once a view is removed or its parent is gone. Wrong
 * nesting and wrong indexes are tested only in builds without NDEBUG.
 */
#include "UIKitTest.h"

#include "platform/uikit/UIView.h"

#include <vector>

namespace platform::testing {

namespace {

// The last entry is the view in front, where addSubview puts a new one.
std::vector<UIView*> subviewsOf(const UIView& view)
{
    std::vector<UIView*> order;
    for (auto& subview : view.subviews())
        order.push_back(subview.ptr());
    return order;
}

std::vector<CALayer*> sublayersOf(const UIView& view)
{
    std::vector<CALayer*> order;
    for (auto& sublayer : view.layer().sublayers())
        order.push_back(sublayer.ptr());
    return order;
}

Ref<UIView> makeView() { return UIView::create(CGRectMake(0, 0, 10, 10)); }

// Raises a counter in the test when destroyed, so the end of a view can be seen once no pointer to
// it is left. The counter is held by reference and must outlive the view.
class CountedView : public UIView {
public:
    static Ref<CountedView> create(int& destroyed) { return adoptRef(*new CountedView(destroyed)); }
    ~CountedView() override { ++m_destroyed; }

private:
    explicit CountedView(int& destroyed)
        : UIView(CGRectZero)
        , m_destroyed(destroyed)
    {
    }
    int& m_destroyed;
};

}

using UIViewTree = UIKitTest;

TEST_F(UIViewTree, AddSubviewPutsTheViewAndItsLayerInFront)
{
    auto parent = makeView();
    auto a = makeView(), b = makeView(), c = makeView();
    parent->addSubview(a);
    parent->addSubview(b);
    parent->addSubview(c);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { a.ptr(), b.ptr(), c.ptr() }));
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { &a->layer(), &b->layer(), &c->layer() }));
    EXPECT_EQ(a->superview(), parent.ptr());
    EXPECT_EQ(a->layer().superlayer(), &parent->layer());
    EXPECT_EQ(a->layer().delegate(), a.ptr()) << "the layer points back at its view";

    // Adding a subview again moves it to the front, view and layer alike.
    parent->addSubview(a);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { b.ptr(), c.ptr(), a.ptr() }));
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { &b->layer(), &c->layer(), &a->layer() }));

    // Taken from another superview, it leaves that one.
    auto other = makeView();
    other->addSubview(b);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { c.ptr(), a.ptr() }));
    EXPECT_EQ(b->superview(), other.ptr());
    EXPECT_EQ(sublayersOf(other), (std::vector<CALayer*> { &b->layer() }));
}

TEST_F(UIViewTree, InsertSubviewAtIndexPlacesTheLayerBehindThatSubviewsLayer)
{
    auto parent = makeView();
    auto outline = makeView();
    parent->addSubview(outline);
    // A layer of the view's own, not a subview's, stays where it was put.
    auto halo = CALayer::layer();
    // From here on the sublayer index is one higher than the subview index, which tells a correct
    // insert from one that uses the subview index for layers as it is.
    parent->layer().insertSublayer(*halo, 0);

    auto fill = makeView();
    // Subview index 0 becomes sublayer index 1: in front of halo and right behind outline's layer.
    parent->insertSubviewAtIndex(fill, 0);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { fill.ptr(), outline.ptr() }));
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { halo.get(), &fill->layer(), &outline->layer() }));

    // Moving an existing subview: the index counts among the others.
    parent->insertSubviewAtIndex(fill, 1);
    // With fill itself left out only outline counts, so index 1 means in front of it.
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { outline.ptr(), fill.ptr() }));
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { halo.get(), &outline->layer(), &fill->layer() }));

    auto middle = makeView();
    // Index 1 is fill's place at this point, so the new layer goes right behind fill's, at
    // sublayer index 2.
    parent->insertSubviewAtIndex(middle, 1);
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { outline.ptr(), middle.ptr(), fill.ptr() }));
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { halo.get(), &outline->layer(), &middle->layer(), &fill->layer() }));
}

TEST_F(UIViewTree, RemoveFromSuperviewDetachesViewAndLayerAndReleasesTheView)
{
    int destroyed = 0;
    auto parent = makeView();
    // A RefPtr, so that the test can give up its own reference later by assigning null.
    RefPtr<CountedView> child = CountedView::create(destroyed).ptr();
    auto sibling = makeView();
    parent->addSubview(*child);
    parent->addSubview(sibling);

    // The test's reference keeps the child alive through the removal, so its links can still be
    // read.
    child->removeFromSuperview();
    EXPECT_FALSE(child->superview());
    EXPECT_FALSE(child->layer().superlayer());
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { sibling.ptr() }));
    EXPECT_EQ(sublayersOf(parent), (std::vector<CALayer*> { &sibling->layer() }));

    child->removeFromSuperview(); // detached: no effect
    EXPECT_EQ(subviewsOf(parent), (std::vector<UIView*> { sibling.ptr() }));

    // Held only by its superview, a view goes when it is removed.
    parent->addSubview(*child);
    child = nullptr;
    EXPECT_EQ(destroyed, 0);
    // back() is the counted view, since it was added again after sibling. Removing it drops the
    // last reference, and the destructor has run by the next line.
    parent->subviews().back()->removeFromSuperview();
    EXPECT_EQ(destroyed, 1);
}

// The closing brace releases the only reference to the parent, while the child lives on in the
// outer scope.
TEST_F(UIViewTree, ADestroyedViewLeavesItsSubviewsDetached)
{
    auto child = makeView();
    {
        auto parent = makeView();
        parent->addSubview(child);
    }
    EXPECT_FALSE(child->superview());
    EXPECT_FALSE(child->layer().superlayer());
}

#ifndef NDEBUG
TEST_F(UIViewTree, WrongUseStopsADebugBuild)
{
    // The threadsafe style runs the test program anew for each death test instead of going on from
    // a fork, which is slower but reliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto parent = makeView();
    auto child = makeView();
    auto grandchild = makeView();
    parent->addSubview(child);
    child->addSubview(grandchild);
    EXPECT_DEATH(parent->addSubview(parent), "itself or to one of its own subviews");
    // The parent is two levels above grandchild, so a check of the direct superview alone would
    // miss this loop.
    EXPECT_DEATH(grandchild->addSubview(parent), "itself or to one of its own subviews");
    EXPECT_DEATH(child->insertSubviewAtIndex(parent, 0), "itself or to one of its own subviews");
    // With one subview, 1 is the last valid index for a new view.
    EXPECT_DEATH(parent->insertSubviewAtIndex(makeView(), 2), "index past the end");
    // The child does not count itself, so with no other subview only index 0 is valid for it.
    EXPECT_DEATH(parent->insertSubviewAtIndex(child, 1), "index past the end");
}
#endif

}
