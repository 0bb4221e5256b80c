/*
 * Checks one layer at a time through its model properties: the defaults, the geometry, key path
 * access and the way constructors run init. The geometry tests set some of bounds, position,
 * anchor point and frame, then read the others back, since frame is worked out from the rest. The
 * last two tests share CountedLayer's static counter and compare it with a value taken beforehand,
 * and the final one swaps a method on the class itself, which it has to put back.
 */
#include "Printers.h"
#include "TestLayers.h"

#include "platform/runtime/MessageSend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CALayer, StartsWithThePlatformDefaults)
{
    Ref<CALayer> layer = makeLayer();
    EXPECT_EQ(layer->bounds(), CGRectZero);
    EXPECT_EQ(layer->position(), CGPointZero);
    EXPECT_EQ(layer->anchorPoint(), CGPointMake(0.5, 0.5));
    EXPECT_EQ(layer->opacity(), 1.0f);
    EXPECT_EQ(layer->cornerRadius(), 0);
    // An unset colour reads as empty here, while the key path "backgroundColor" gives a
    // transparent black value for the same state.
    EXPECT_FALSE(layer->backgroundColor());
    EXPECT_EQ(layer->contentsScale(), 1);
    EXPECT_FALSE(layer->contents());
    EXPECT_EQ(layer->contentsGravity(), CAContentsGravity::Resize);
    EXPECT_FALSE(layer->isHidden());
    EXPECT_FALSE(layer->masksToBounds());
    EXPECT_TRUE(CATransform3DIsIdentity(layer->transform()));
    EXPECT_EQ(layer->delegate(), nullptr);
    EXPECT_STREQ(object_getClassName(layer.ptr()), "CALayer");
}

TEST(CALayer, FrameFollowsBoundsPositionAndAnchorPoint)
{
    struct Case {
        CGPoint anchor;
        CGRect frame;
        CGPoint position;
    };
    // Position is the frame's origin plus anchor times size. In the first row x is 20 + 0.5 * 128
    // = 84 and y is 40 + 64 = 104; with the negative width x is 11 + 0.5 * -104 = -41.
    const Case cases[] = {
        { { 0.5, 0.5 }, CGRectMake(20, 40, 128, 128), { 84, 104 } },
        { { 0, 0 }, CGRectMake(20, 40, 128, 128), { 20, 40 } },
        { { 1, 1 }, CGRectMake(20, 40, 128, 64), { 148, 104 } },
        // A gauge's bar may be given a negative width; it is kept as given.
        { { 0.5, 0.5 }, CGRectMake(11, 35, -104, 58), { -41, 64 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "anchor " << c.anchor << ", frame " << c.frame);
        Ref<CALayer> layer = makeLayer();
        // The bounds start with an origin of (7, 9) so the test can tell that setFrame replaces
        // only the size and leaves the origin alone.
        layer->setBounds(CGRectMake(7, 9, 1, 1));
        layer->setAnchorPoint(c.anchor);
        layer->setFrame(c.frame);
        EXPECT_EQ(layer->position(), c.position);
        EXPECT_EQ(layer->bounds(), CGRectMake(7, 9, c.frame.size.width, c.frame.size.height));
        EXPECT_EQ(layer->frame(), c.frame);
    }
}

TEST(CALayer, AnchorPointMovesTheFrameNotThePosition)
{
    Ref<CALayer> layer = makeLayer();
    layer->setBounds(CGRectMake(0, 0, 120, 120));
    layer->setPosition({ 160, 240 });
    // With the anchor in the middle the origin is 160 - 60 = 100 and 240 - 60 = 180. Moving the
    // anchor to (0, 0) puts the origin on the position itself.
    EXPECT_EQ(layer->frame(), CGRectMake(100, 180, 120, 120));
    layer->setAnchorPoint({ 0, 0 });
    EXPECT_EQ(layer->position(), CGPointMake(160, 240));
    EXPECT_EQ(layer->frame(), CGRectMake(160, 240, 120, 120));
    // The frame leaves the transform out: the layer is scaled to half, yet the width stays 120 and
    // does not become 60.
    layer->setTransform(CATransform3DMakeScale(0.5, 0.5, 1));
    EXPECT_EQ(layer->frame(), CGRectMake(160, 240, 120, 120));
}

TEST(CALayer, ResizingBoundsAboutARememberedPositionKeepsTheCentre)
{
    // The halo's setRadius: remembers the position, sets bounds and corner radius, restores it.
    Ref<CALayer> layer = makeLayer();
    layer->setPosition({ 160, 240 });
    // Radius 90 gives an origin x of 160 - 90 = 70 and a middle of 70 + 90 = 160. Radius 0 makes
    // the bounds empty, and the centre must still hold.
    for (double radius : { 90.0, 110.0, 0.0 }) {
        CGPoint remembered = layer->position();
        layer->setBounds(CGRectMake(0, 0, 2 * radius, 2 * radius));
        layer->setCornerRadius(radius);
        layer->setPosition(remembered);
        EXPECT_EQ(layer->position(), CGPointMake(160, 240));
        EXPECT_EQ(CGRectGetMidX(layer->frame()), 160);
        EXPECT_EQ(CGRectGetMidY(layer->frame()), 240);
    }
}

TEST(CALayer, KeyPathsReadAndWriteTheModel)
{
    Ref<CALayer> layer = makeLayer();
    // Integer, float and double are all accepted for a numeric path and converted to the
    // property's own type, which is why opacity, written as a double, reads back as a float below.
    EXPECT_TRUE(layer->setValueForKeyPath("bounds.size.width", 52));
    EXPECT_TRUE(layer->setValueForKeyPath("position", CGPointMake(3, 4)));
    EXPECT_TRUE(layer->setValueForKeyPath("position.y", 0.5f));
    EXPECT_TRUE(layer->setValueForKeyPath("opacity", 0.25));
    EXPECT_TRUE(layer->setValueForKeyPath("transform.scale.xy", 0.5));
    EXPECT_EQ(layer->bounds(), CGRectMake(0, 0, 52, 0));
    EXPECT_EQ(layer->position(), CGPointMake(3, 0.5));
    EXPECT_EQ(layer->opacity(), 0.25f);
    EXPECT_EQ(layer->transform(), CATransform3DMakeScale(0.5, 0.5, 1));
    EXPECT_EQ(layer->valueForKeyPath("transform.scale.x"), CAValue(0.5));
    EXPECT_TRUE(layer->valueForKeyPath("opacity")->isFloat());

    // A value of the wrong kind, or a key path that is not animatable, changes nothing.
    EXPECT_FALSE(layer->setValueForKeyPath("position", 7));
    EXPECT_FALSE(layer->setValueForKeyPath("opacity", CGPointMake(1, 1)));
    // The frame is derived from other properties, so it cannot be written by key path even with a
    // value of the right kind.
    EXPECT_FALSE(layer->setValueForKeyPath("frame", CGRectMake(1, 2, 3, 4)));
    EXPECT_FALSE(layer->valueForKeyPath("sublayers"));
    EXPECT_EQ(layer->position(), CGPointMake(3, 0.5));
    EXPECT_EQ(layer->valueForKeyPath("backgroundColor"), CAValue(CGColorMake(0, 0, 0, 0)));
}

TEST(CALayer, SubclassInitSetsItsDefaultsOnce)
{
    int before = CountedLayer::s_initialised;
    RefPtr<CountedLayer> layer = CountedLayer::layer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(CountedLayer::s_initialised, before + 1);
    EXPECT_EQ(layer->opacity(), 0.0f);
    EXPECT_EQ(layer->bounds(), CGRectMake(0, 0, 120, 120));
}

TEST(CALayer, BaseInitThatGivesNullMakesEveryConstructorGiveNull)
{
    Class layerClass = CALayer::classObject();
    SEL init = selector("init");
    // The unary plus turns the lambda into a plain function pointer, which the cast to IMP needs.
    // In "@@:" the first sign is the returned object, followed by self and the selector. The call
    // hands back the old implementation, kept for restoring.
    IMP original = class_replaceMethod(layerClass, init, reinterpret_cast<IMP>(+[](id, SEL) -> id { return nullptr; }), "@@:");
    ASSERT_TRUE(original);

    int initialisedBefore = CountedLayer::s_initialised;
    // These are EXPECT and not ASSERT because a failed ASSERT would return early and leave the
    // replaced init in place.
    EXPECT_FALSE(CALayer::layer());
    EXPECT_FALSE(CountedLayer::layer());
    // CountedLayer counts only after the base init has succeeded, so an unchanged count shows that
    // its own defaults were not applied.
    EXPECT_EQ(CountedLayer::s_initialised, initialisedBefore);

    // The class is shared by the whole process, so without this step later tests could not make a
    // layer.
    class_replaceMethod(layerClass, init, original, "@@:");
    EXPECT_TRUE(CALayer::layer());
}

}
}
