/*
 * Checks timing curves, which map a fraction of time x to a fraction of progress y along a cubic
 * Bezier from (0, 0) to (1, 1). Only the two inner control points vary. The tests first confirm
 * the points behind the named curves, then compare evaluate with known values, and finally try the
 * hard inputs: the ends, fractions outside 0 to 1, a curve that goes flat in time, and control
 * points that need clamping.
 */
#include "Printers.h"

#include "platform/quartzcore/CAMediaTimingFunction.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct NamedCurve {
    std::string_view name;
    CGPoint c1;
    CGPoint c2;
};

// Shared by the tests that must hold for all the named curves; a row added here is covered by both
// of them.
const NamedCurve s_curves[] = {
    { kCAMediaTimingFunctionDefault, { 0.25, 0.1 }, { 0.25, 1.0 } },
    { kCAMediaTimingFunctionEaseInEaseOut, { 0.42, 0 }, { 0.58, 1 } },
    { kCAMediaTimingFunctionLinear, { 0, 0 }, { 1, 1 } },
    { kCAMediaTimingFunctionEaseIn, { 0.42, 0 }, { 1, 1 } },
    { kCAMediaTimingFunctionEaseOut, { 0, 0 }, { 0.58, 1 } },
};

TEST(CAMediaTimingFunction, NamedCurvesHaveTheirControlPoints)
{
    for (const auto& curve : s_curves) {
        SCOPED_TRACE(std::string(curve.name));
        RefPtr<CAMediaTimingFunction> function = CAMediaTimingFunction::functionWithName(curve.name);
        ASSERT_TRUE(function);
        EXPECT_EQ(function->controlPoints()[0], curve.c1);
        EXPECT_EQ(function->controlPoints()[1], curve.c2);
        // Indexes 0 and 3 are the fixed ends, so controlPoints()[0] is the same point as
        // controlPointAtIndex(1).
        EXPECT_EQ(function->controlPointAtIndex(0), CGPointMake(0, 0));
        EXPECT_EQ(function->controlPointAtIndex(1), curve.c1);
        EXPECT_EQ(function->controlPointAtIndex(2), curve.c2);
        EXPECT_EQ(function->controlPointAtIndex(3), CGPointMake(1, 1));
    }
    // An unknown name gives null and not the default curve, so a caller has to check the result.
    EXPECT_FALSE(CAMediaTimingFunction::functionWithName("bouncy"));
    EXPECT_FALSE(CAMediaTimingFunction::functionWithName(""));
}

TEST(CAMediaTimingFunction, EvaluatesTheCurveAtAGivenFraction)
{
    struct Case {
        std::string_view name;
        double x;
        double y;
    };
    // Reference values from bisecting the Bezier independently.
    const Case cases[] = {
        { kCAMediaTimingFunctionEaseInEaseOut, 0.25, 0.1291619310473198 },
        { kCAMediaTimingFunctionEaseInEaseOut, 0.5, 0.5 },
        { kCAMediaTimingFunctionEaseInEaseOut, 0.75, 0.8708380689526802 },
        { kCAMediaTimingFunctionDefault, 0.1, 0.09479630571604324 },
        { kCAMediaTimingFunctionDefault, 0.25, 0.40851059135539586 },
        { kCAMediaTimingFunctionDefault, 0.5, 0.802403387584857 },
        { kCAMediaTimingFunctionEaseIn, 0.5, 0.31535681257253945 },
        { kCAMediaTimingFunctionEaseOut, 0.5, 0.6846431874274606 },
        { kCAMediaTimingFunctionLinear, 0.3, 0.3 },
    };
    // The curve is given by a parameter t, so evaluate must find the t whose x matches and return
    // y at that t. Ease in ease out is symmetric about the middle: its values at 0.25 and 0.75 add
    // up to 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at " << c.x);
        EXPECT_NEAR(CAMediaTimingFunction::functionWithName(c.name)->evaluate(c.x), c.y, 1e-9);
    }
}

TEST(CAMediaTimingFunction, EndsAreExactAndOutsideIsClamped)
{
    for (const auto& curve : s_curves) {
        SCOPED_TRACE(std::string(curve.name));
        RefPtr<CAMediaTimingFunction> function = CAMediaTimingFunction::functionWithName(curve.name);
        // The ends are compared exactly, without a tolerance, so an animation lands on its final
        // value with no rounding left over.
        EXPECT_EQ(function->evaluate(0), 0);
        EXPECT_EQ(function->evaluate(1), 1);
        EXPECT_EQ(function->evaluate(-0.5), 0);
        EXPECT_EQ(function->evaluate(7), 1);
        double previous = 0;
        // Progress must not step backwards between neighbouring fractions. ASSERT stops at the
        // first drop instead of reporting up to a thousand.
        for (int step = 1; step <= 1000; ++step) {
            double y = function->evaluate(step / 1000.0);
            ASSERT_GE(y, previous) << "at " << step / 1000.0;
            previous = y;
        }
    }
}

TEST(CAMediaTimingFunction, SolvesWhereTheCurveRunsFlatInTime)
{
    // x(t) has zero slope at t = 0.5, where Newton's method cannot step, and
    // y is steep there. Reference values from bisecting independently.
    Ref<CAMediaTimingFunction> function = CAMediaTimingFunction::functionWithControlPoints(1, 0, 0, 1);
    // For these points x(t) = 4t³ - 6t² + 3t, whose slope 3(2t - 1)² is zero at t = 0.5, exactly
    // where x is 0.5.
    EXPECT_NEAR(function->evaluate(0.5), 0.5, 1e-9);
    // Close to the middle x - 0.5 is 4(t - 0.5)³, so a step of 1e-9 in x moves t by about 6.3e-4
    // and y by about 9.4e-4. That sensitivity is why the tolerance is much wider here.
    EXPECT_NEAR(function->evaluate(0.5 + 1e-9), 0.5009449402516424, 1e-3);
    EXPECT_NEAR(function->evaluate(0.45), 0.17688083747904165, 1e-6);
    EXPECT_NEAR(function->evaluate(0.55), 0.8231191625209584, 1e-6);
}

TEST(CAMediaTimingFunction, ControlPointsOutsideTheUnitWidthAreClamped)
{
    Ref<CAMediaTimingFunction> function = CAMediaTimingFunction::functionWithControlPoints(-1, 0.2, 2, 1.5);
    // Only x is clamped, -1 to 0 and 2 to 1. This keeps x(t) from turning back, so one fraction of
    // time cannot match several values of y.
    EXPECT_EQ(function->controlPoints()[0], CGPointMake(0, 0.2));
    EXPECT_EQ(function->controlPoints()[1], CGPointMake(1, 1.5));
    // y may overshoot: an anticipating curve is allowed.
    EXPECT_NEAR(function->evaluate(0.8), 1.0541388021226163, 1e-9);
}

}
}
