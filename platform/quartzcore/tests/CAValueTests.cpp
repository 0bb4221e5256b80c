/*
 * Checks the value type that carries animatable properties: numbers of three kinds, points, sizes,
 * rectangles, colours and transforms. A value remembers its kind, and this decides what reading,
 * comparing, interpolating and adding do. Numbers mix freely with one another, while different
 * shapes do not: reading gives a neutral value, arithmetic gives an empty result and interpolation
 * jumps at the end.
 */
#include "Printers.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CAValue, NumbersKeepTheirKind)
{
    CAValue integer = 0;
    CAValue single = 0.3f;
    CAValue wide = 0.45;
    // Two to the power of 40 needs more than 32 bits, so this fails if integers are narrowed. It
    // is also small enough for a double to hold exactly.
    CAValue large = 1LL << 40;
    EXPECT_TRUE(integer.isInteger());
    EXPECT_TRUE(single.isFloat());
    EXPECT_TRUE(wide.isDouble());
    EXPECT_TRUE(large.isInteger());
    for (const CAValue& number : { integer, single, wide, large })
        EXPECT_TRUE(number.isNumber());
    EXPECT_FALSE(CAValue(CGPointMake(1, 2)).isNumber());

    // Every number reads as every number kind; a float widens exactly.
    EXPECT_EQ(single.doubleValue(), static_cast<double>(0.3f));
    EXPECT_EQ(single.floatValue(), 0.3f);
    // Conversion to an integer drops the fraction and does not round: 0.45 gives 0, and 2.9 below
    // gives 2.
    EXPECT_EQ(wide.integerValue(), 0);
    EXPECT_EQ(large.doubleValue(), 1099511627776.0);
    EXPECT_EQ(CAValue(2.9).integerValue(), 2);

    // Kind is part of equality.
    EXPECT_NE(CAValue(1), CAValue(1.0));
    EXPECT_NE(CAValue(1.0f), CAValue(1.0));
    // int and long long are both stored as the integer kind, so they compare equal.
    EXPECT_EQ(CAValue(1), CAValue(1LL));
}

TEST(CAValue, ReadingTheWrongKindGivesZero)
{
    CAValue point = CGPointMake(3, 4);
    EXPECT_EQ(point.doubleValue(), 0);
    // A point and a size both hold two doubles but are still separate kinds, so one is not read as
    // the other.
    EXPECT_EQ(point.sizeValue(), CGSizeZero);
    EXPECT_EQ(CAValue(5).pointValue(), CGPointZero);
    EXPECT_EQ(CAValue(5).colorValue(), CGColorMake(0, 0, 0, 0));
    // The neutral transform is the identity; one full of zeros would collapse whatever it was
    // applied to.
    EXPECT_EQ(CAValue(5).transformValue(), CATransform3DIdentity);
}

TEST(CAValue, InterpolatesComponentwise)
{
    struct Case {
        const char* name;
        CAValue from;
        CAValue to;
        double fraction;
        CAValue expected;
    };
    // The result is from + (to - from) * fraction for each component: the rectangle's width is 20
    // + 84 * 0.5 = 62. The fraction is not clamped, so 1.5 between 0 and 10 gives 15. Number
    // results are doubles, and as kind counts in equality the expected value is written 15.0.
    const Case cases[] = {
        { "integer to float gives a double", 0, 0.5f, 0.5, 0.25 },
        { "numbers at the start", 0.1, 0.3, 0, 0.1 },
        { "numbers exactly at the end", 0.1, 0.3, 1, 0.3 },
        { "numbers beyond the end", 0, 10, 1.5, 15.0 },
        { "points", CGPointMake(0, 10), CGPointMake(10, 30), 0.25, CGPointMake(2.5, 15) },
        { "sizes", CGSizeMake(0, 0), CGSizeMake(52, 58), 0.5, CGSizeMake(26, 29) },
        { "rects", CGRectMake(0, 0, 20, 58), CGRectMake(10, 10, 104, 58), 0.5, CGRectMake(5, 5, 62, 58) },
        { "colours", CGColorMake(1, 0, 0, 1), CGColorMake(0, 1, 0, 0), 0.5, CGColorMake(0.5, 0.5, 0, 0.5) },
        { "scales", CATransform3DIdentity, CATransform3DMakeScale(0, 0, 1), 0.75, CATransform3DMakeScale(0.25, 0.25, 1) },
        { "kinds that do not mix hold the start", 1, CGPointMake(1, 1), 0.99, 1 },
        { "kinds that do not mix end on the end", 1, CGPointMake(1, 1), 1, CGPointMake(1, 1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(interpolate(c.from, c.to, c.fraction), c.expected);
    }
}

TEST(CAValue, AddsAndSubtractsLikeShapes)
{
    EXPECT_EQ(add(CGPointMake(1, 2), CGPointMake(10, 20)), CAValue(CGPointMake(11, 22)));
    EXPECT_EQ(subtract(1, 0.25f), CAValue(0.75));
    // The result is optional, and mixed shapes leave it empty, so callers must test it before use.
    EXPECT_FALSE(add(CGPointMake(1, 2), CGSizeMake(1, 2)));
    EXPECT_FALSE(subtract(CGColorMake(1, 1, 1, 1), 1));
}

}
}
