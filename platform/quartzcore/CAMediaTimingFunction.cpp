#include "CAMediaTimingFunction.h"

#include "platform/runtime/ClassBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {

PLATFORM_DEFINE_CLASS(CAMediaTimingFunction)

namespace {

struct NamedCurve {
    std::string_view name;
    CGPoint c1;
    CGPoint c2;
};

constexpr NamedCurve s_namedCurves[] = {
    { kCAMediaTimingFunctionLinear, { 0, 0 }, { 1, 1 } },
    { kCAMediaTimingFunctionEaseIn, { 0.42, 0 }, { 1, 1 } },
    { kCAMediaTimingFunctionEaseOut, { 0, 0 }, { 0.58, 1 } },
    { kCAMediaTimingFunctionEaseInEaseOut, { 0.42, 0 }, { 0.58, 1 } },
    { kCAMediaTimingFunctionDefault, { 0.25, 0.1 }, { 0.25, 1 } },
};

// One coordinate of the curve, B(t) = 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3,
// kept as a polynomial ((a t + b) t + c) t.
struct BezierComponent {
    BezierComponent(double p1, double p2)
        : c(3 * p1)
        , b(3 * (p2 - p1) - c)
        , a(1 - c - b)
    {
    }
    double c, b, a;
    [[nodiscard]] double at(double t) const { return ((a * t + b) * t + c) * t; }
    [[nodiscard]] double slopeAt(double t) const { return (3 * a * t + 2 * b) * t + c; }
};

constexpr double s_precision = 1e-12;

// The parameter t where the x coordinate equals x: Newton's method from
// t = x, which converges in a few steps on usual curves; bisection when the
// slope flattens or Newton leaves [0, 1].
double solveForParameter(const BezierComponent& curveX, double x)
{
    double t = x;
    for (int step = 0; step < 8; ++step) {
        double error = curveX.at(t) - x;
        if (std::fabs(error) < s_precision)
            return t;
        double slope = curveX.slopeAt(t);
        if (std::fabs(slope) < 1e-9)
            break;
        t -= error / slope;
        if (t < 0 || t > 1)
            break;
    }
    double low = 0, high = 1;
    t = x;
    for (int step = 0; step < 200 && high - low > 1e-16; ++step) {
        double value = curveX.at(t);
        if (std::fabs(value - x) < s_precision)
            break;
        (value < x ? low : high) = t;
        t = (low + high) / 2;
    }
    return t;
}

}

RefPtr<CAMediaTimingFunction> CAMediaTimingFunction::functionWithName(std::string_view name)
{
    for (const auto& curve : s_namedCurves) {
        if (curve.name == name)
            return RefPtr<CAMediaTimingFunction>(adoptRef(*new CAMediaTimingFunction(curve.c1, curve.c2)));
    }
    return nullptr;
}

Ref<CAMediaTimingFunction> CAMediaTimingFunction::functionWithControlPoints(double c1x, double c1y, double c2x, double c2y)
{
    return adoptRef(*new CAMediaTimingFunction({ std::clamp(c1x, 0.0, 1.0), c1y }, { std::clamp(c2x, 0.0, 1.0), c2y }));
}

CAMediaTimingFunction::CAMediaTimingFunction(CGPoint c1, CGPoint c2)
    : m_c1(c1)
    , m_c2(c2)
{
}

CGPoint CAMediaTimingFunction::controlPointAtIndex(std::size_t index) const
{
    PLATFORM_ASSERT(index < 4, "a timing curve has four control points");
    switch (index) {
    case 0:
        return { 0, 0 };
    case 1:
        return m_c1;
    case 2:
        return m_c2;
    default:
        return { 1, 1 };
    }
}

double CAMediaTimingFunction::evaluate(double x) const
{
    if (!(x > 0))
        return 0;
    if (x >= 1)
        return 1;
    // Control points on the diagonal make y(t) = x(t) for every t: the
    // linear curve, exactly.
    if (m_c1.x == m_c1.y && m_c2.x == m_c2.y)
        return x;
    BezierComponent curveX(m_c1.x, m_c2.x);
    BezierComponent curveY(m_c1.y, m_c2.y);
    return curveY.at(solveForParameter(curveX, x));
}

}
