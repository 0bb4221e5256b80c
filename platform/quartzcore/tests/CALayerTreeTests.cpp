/*
 * Checks how layers are linked into a tree: stacking order, the link back to the parent, moves
 * between parents, lifetime and the assertions against wrong use. Most tests start from a fixture
 * with three attached layers and one loose layer, make a change, and compare the whole order from
 * back to front. A layer has one parent at a time, so inserting it anywhere first takes it out of
 * its old place. The parent keeps its sublayers alive, while the link upwards is cleared when the
 * parent goes.
 */
#include "TestLayers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

// Returns borrowed pointers in sublayer order, the rearmost first. They keep nothing alive, so the
// layers have to be held elsewhere while the result is used.
std::vector<CALayer*> stacking(const CALayer& parent)
{
    std::vector<CALayer*> order;
    for (const auto& sublayer : parent.sublayers())
        order.push_back(sublayer.ptr());
    return order;
}

// A parent holding a, b and c, back to front.
class LayerTree : public ::testing::Test {
protected:
    // The member initialisers below have run by the time this body does, so the layers already
    // exist. The layer d is left out on purpose as the unattached one.
    LayerTree()
    {
        parent->addSublayer(a);
        parent->addSublayer(b);
        parent->addSublayer(c);
    }

    // Declared first and so destroyed last: the other handles go before it, and the parent's own
    // references keep its sublayers until then.
    Ref<CALayer> parent = makeLayer();
    Ref<CALayer> a = makeLayer();
    Ref<CALayer> b = makeLayer();
    Ref<CALayer> c = makeLayer();
    Ref<CALayer> d = makeLayer();
};

TEST_F(LayerTree, AddSublayerStacksBackToFront)
{
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { a.ptr(), b.ptr(), c.ptr() }));
    EXPECT_EQ(a->superlayer(), parent.ptr());
    EXPECT_EQ(parent->superlayer(), nullptr);
}

TEST_F(LayerTree, InsertSublayerBelowGoesDirectlyBehindTheSibling)
{
    parent->insertSublayerBelow(d, c.ptr());
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { a.ptr(), b.ptr(), d.ptr(), c.ptr() }));
    EXPECT_EQ(d->superlayer(), parent.ptr());
}

TEST_F(LayerTree, InsertSublayerBelowNoSiblingGoesToTheBack)
{
    // A null sibling means the whole stack: below it is the back, and for insertSublayerAbove it
    // is the front.
    parent->insertSublayerBelow(d, nullptr);
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { d.ptr(), a.ptr(), b.ptr(), c.ptr() }));
}

TEST_F(LayerTree, InsertSublayerAboveGoesDirectlyInFrontOfTheSibling)
{
    parent->insertSublayerAbove(d, a.ptr());
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { a.ptr(), d.ptr(), b.ptr(), c.ptr() }));
    Ref<CALayer> e = makeLayer();
    parent->insertSublayerAbove(e, nullptr);
    EXPECT_EQ(stacking(parent).back(), e.ptr());
}

TEST_F(LayerTree, InsertingAnAttachedSublayerMovesItRelativeToItsSibling)
{
    // The halo is re-inserted below the gauge while both are attached.
    parent->insertSublayerBelow(c, a.ptr());
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { c.ptr(), a.ptr(), b.ptr() }));
    parent->insertSublayerAbove(c, b.ptr());
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { a.ptr(), b.ptr(), c.ptr() }));
    // Naming a layer as its own sibling must leave the order as it was, although the layer would
    // be detached before its sibling is looked up in a plain remove and insert.
    parent->insertSublayerBelow(b, b.ptr());
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { a.ptr(), b.ptr(), c.ptr() }));
}

TEST_F(LayerTree, InsertSublayerAtIndexCountsAfterDetaching)
{
    struct Case {
        const char* name;
        CALayer* layer;
        std::size_t index;
        std::vector<CALayer*> expected;
    };
    // The index applies to the list without the moved layer. For "own moved forward", taking a out
    // of a, b, c leaves b, c, and index 2 is then the end, giving b, c, a. Counting before
    // detaching would give b, a, c. An index past the end, such as 99, is taken as the end.
    const Case cases[] = {
        { "new at 0", d.ptr(), 0, { d.ptr(), a.ptr(), b.ptr(), c.ptr() } },
        { "new in the middle", d.ptr(), 2, { a.ptr(), b.ptr(), d.ptr(), c.ptr() } },
        { "new at the end", d.ptr(), 3, { a.ptr(), b.ptr(), c.ptr(), d.ptr() } },
        { "new past the end", d.ptr(), 99, { a.ptr(), b.ptr(), c.ptr(), d.ptr() } },
        { "own moved back", c.ptr(), 0, { c.ptr(), a.ptr(), b.ptr() } },
        { "own moved forward", a.ptr(), 2, { b.ptr(), c.ptr(), a.ptr() } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new parent for each row starts from the same order a, b, c; adding them moves them
        // away from the fixture's parent.
        Ref<CALayer> fresh = makeLayer();
        for (CALayer* layer : { a.ptr(), b.ptr(), c.ptr() })
            fresh->addSublayer(*layer);
        fresh->insertSublayer(*testCase.layer, testCase.index);
        EXPECT_EQ(stacking(fresh), testCase.expected);
        EXPECT_EQ(testCase.layer->superlayer(), fresh.ptr());
        d->removeFromSuperlayer();
    }
}

TEST_F(LayerTree, ReAddingAnAttachedLayerMovesItToTheFront)
{
    parent->addSublayer(a);
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { b.ptr(), c.ptr(), a.ptr() }));
}

TEST_F(LayerTree, AddingToAnotherParentDetachesFromTheFirst)
{
    Ref<CALayer> other = makeLayer();
    other->insertSublayer(b, 0);
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { a.ptr(), c.ptr() }));
    EXPECT_EQ(stacking(other), (std::vector<CALayer*> { b.ptr() }));
    EXPECT_EQ(b->superlayer(), other.ptr());
}

TEST_F(LayerTree, RemoveFromSuperlayerDetachesAndIsHarmlessTwice)
{
    b->removeFromSuperlayer();
    EXPECT_EQ(stacking(parent), (std::vector<CALayer*> { a.ptr(), c.ptr() }));
    EXPECT_EQ(b->superlayer(), nullptr);
    // The second call finds no parent, and d has not had one at all; both must do nothing.
    b->removeFromSuperlayer();
    d->removeFromSuperlayer();
    EXPECT_EQ(stacking(parent).size(), 2u);
}

TEST(CALayerTree, LayerHeldOnlyByItsParentDiesWhenRemoved)
{
    int destroyedBefore = CountedLayer::s_destroyed;
    Ref<CALayer> parent = makeLayer();
    CALayer* child = nullptr;
    {
        RefPtr<CountedLayer> made = CountedLayer::layer();
        // A raw pointer, so that it does not count as an owner. Once the block ends, the parent
        // holds the only reference.
        child = made.get();
        parent->addSublayer(*made);
    }
    EXPECT_EQ(CountedLayer::s_destroyed, destroyedBefore);
    // This drops the last reference, so the layer is destroyed during its own call and child must
    // not be used afterwards.
    child->removeFromSuperlayer();
    EXPECT_EQ(CountedLayer::s_destroyed, destroyedBefore + 1);
    EXPECT_TRUE(parent->sublayers().empty());
}

TEST(CALayerTree, DestroyedParentLeavesItsSublayersDetached)
{
    Ref<CALayer> child = makeLayer();
    {
        Ref<CALayer> parent = makeLayer();
        parent->addSublayer(child);
    }
    // The child outlives its parent here. Were the upward link not cleared, the next addSublayer
    // would try to detach it from a destroyed layer.
    EXPECT_EQ(child->superlayer(), nullptr);
    Ref<CALayer> next = makeLayer();
    next->addSublayer(child);
    EXPECT_EQ(child->superlayer(), next.ptr());
}

using LayerTreeDeathTest = LayerTree;

// GoogleTest runs suites whose names end in DeathTest before the others. Each EXPECT_DEATH
// statement runs in a child process, so the aborted insertions leave this process's tree
// unchanged.
TEST_F(LayerTreeDeathTest, WrongUseStopsADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#endif
    Ref<CALayer> stranger = makeLayer();
    EXPECT_DEATH(parent->insertSublayerBelow(d, stranger.ptr()), "not a sublayer");
    EXPECT_DEATH(parent->insertSublayerAbove(d, stranger.ptr()), "not a sublayer");
    EXPECT_DEATH(parent->addSublayer(parent), "itself or to one of its own sublayers");
    // Builds the chain parent, b, grandchild. Adding parent under either of the lower two would
    // close a loop, which the assertion has to find by looking further up than the immediate
    // parent.
    Ref<CALayer> grandchild = makeLayer();
    b->addSublayer(grandchild);
    EXPECT_DEATH(grandchild->addSublayer(parent), "itself or to one of its own sublayers");
    EXPECT_DEATH(b->insertSublayer(parent, 0), "itself or to one of its own sublayers");
    // The assertion ends the child process from the second thread, so join is not expected to
    // return there.
    EXPECT_DEATH(std::thread([&] { parent->addSublayer(d); }).join(), "off the main thread");
}

}
}
