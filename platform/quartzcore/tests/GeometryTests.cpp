/*
 * Checks the plain geometry types: their type strings for messages, rectangle arithmetic, hit
 * testing, and the placing of contents inside a layer's bounds. Coordinates grow to the right and
 * downwards, so Top means a y of 0. Most expected values follow from simple sums on the origin and
 * size.
 */
#include "Printers.h"

#include "platform/quartzcore/CAContentsGravity.h"
#include "platform/quartzcore/Geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Geometry, TravelsInMessagesWithItsTypeStrings)
{
    EXPECT_EQ(TypeEncoding<CGPoint>::value(), "{CGPoint=dd}");
    EXPECT_EQ(TypeEncoding<CGSize>::value(), "{CGSize=dd}");
    EXPECT_EQ(TypeEncoding<CGRect>::value(), "{CGRect={CGPoint=dd}{CGSize=dd}}");
    // A type string lists the return type first, then @ for self and : for the selector, then the
    // arguments. The extra parentheses stop the macro from splitting at the comma between the
    // template arguments.
    EXPECT_EQ((methodTypeEncoding<void, CGRect>()), "v@:{CGRect={CGPoint=dd}{CGSize=dd}}");
    EXPECT_EQ((methodTypeEncoding<CGPoint>()), "{CGPoint=dd}@:");
}

TEST(Geometry, RectangleKeepsANegativeWidth)
{
    CGRect bar = CGRectMake(11, 35, -104, 58);
    EXPECT_EQ(CGRectGetWidth(bar), -104);
    // The middle is 11 + -104 / 2 = -41. The rectangle is not rewritten with a positive width and
    // an origin of -93.
    EXPECT_EQ(CGRectGetMidX(bar), -41);
    EXPECT_EQ(CGRectGetMidY(bar), 64);
    EXPECT_EQ(bar, CGRectMake(11, 35, -104, 58));
    EXPECT_NE(bar, CGRectZero);
}

TEST(Geometry, ContainsPointCountsOnlyTheLeadingEdges)
{
    CGRect rect = CGRectMake(10, 20, 30, 40);
    EXPECT_TRUE(CGRectContainsPoint(rect, { 10, 20 }));
    EXPECT_TRUE(CGRectContainsPoint(rect, { 39.9, 59.9 }));
    // The right edge, 10 + 30 = 40, is outside, as is the bottom edge at 60 below. A point on the
    // border of two adjoining rectangles therefore belongs to only one of them.
    EXPECT_FALSE(CGRectContainsPoint(rect, { 40, 30 }));
    EXPECT_FALSE(CGRectContainsPoint(rect, { 20, 60 }));
    // An empty rectangle contains no points, not even its own origin.
    EXPECT_FALSE(CGRectContainsPoint(CGRectZero, { 0, 0 }));
}

TEST(CAContentsGravity, PlacesContentsInTheBounds)
{
    struct Case {
        CAContentsGravity gravity;
        CGSize contents;
        CGRect expected;
    };
    const CGRect bounds = CGRectMake(0, 0, 128, 64);
    // For a 100 by 100 picture in 128 by 64 the two scales are 1.28 and 0.64. ResizeAspect takes
    // the smaller, giving 64 by 64 at x = (128 - 64) / 2 = 32. ResizeAspectFill takes the larger,
    // giving 128 by 128 at y = (64 - 128) / 2 = -32, which overflows evenly above and below.
    const Case cases[] = {
        { CAContentsGravity::Resize, { 10, 10 }, bounds },
        // A 2:1 picture in a 2:1 box fills it; a square one fits its height.
        { CAContentsGravity::ResizeAspect, { 256, 128 }, bounds },
        { CAContentsGravity::ResizeAspect, { 100, 100 }, CGRectMake(32, 0, 64, 64) },
        { CAContentsGravity::ResizeAspectFill, { 100, 100 }, CGRectMake(0, -32, 128, 128) },
        { CAContentsGravity::Center, { 20, 10 }, CGRectMake(54, 27, 20, 10) },
        { CAContentsGravity::Top, { 20, 10 }, CGRectMake(54, 0, 20, 10) },
        { CAContentsGravity::BottomRight, { 20, 10 }, CGRectMake(108, 54, 20, 10) },
        // An empty picture shrinks to nothing at the centre instead of dividing by zero.
        { CAContentsGravity::ResizeAspect, { 0, 0 }, CGRectMake(64, 32, 0, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gravity " << static_cast<int>(c.gravity) << ", contents " << c.contents);
        EXPECT_EQ(contentsRectForGravity(c.gravity, c.contents, bounds), c.expected);
    }
    // The origin of the bounds is added: x is 5 + (40 - 20) / 2 = 15 and y is 5 + (20 - 10) / 2 =
    // 10.
    EXPECT_EQ(contentsRectForGravity(CAContentsGravity::Center, { 20, 10 }, CGRectMake(5, 5, 40, 20)), CGRectMake(15, 10, 20, 10));
}

}
}
