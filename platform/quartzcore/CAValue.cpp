/*
 * Reads a tagged value as a requested kind and does componentwise arithmetic on pairs of values.
 * Number reads convert through doubleValue, while the other reads fall back to a default when the
 * kind differs. Interpolation, sum and difference share one helper, which picks the components and
 * leaves the formula to the caller.
 */
#include "CAValue.h"

namespace platform {

long long CAValue::integerValue() const
{
    // Returned directly, since a trip through double would round integers beyond 2^53.
    if (isInteger())
        return std::get<long long>(m_value);
    // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2; the number must fit in a long
    // long.
    return isNumber() ? static_cast<long long>(doubleValue()) : 0;
}

float CAValue::floatValue() const
{
    if (isFloat())
        return std::get<float>(m_value);
    return static_cast<float>(doubleValue());
}

double CAValue::doubleValue() const
{
    switch (kind()) {
    case Kind::Integer:
        return static_cast<double>(std::get<long long>(m_value));
    case Kind::Float:
        // Widening keeps the float's exact value, so a float 0.2 reads as about 0.200000003, not
        // the double 0.2.
        return std::get<float>(m_value);
    case Kind::Double:
        return std::get<double>(m_value);
    default:
        return 0;
    }
}

CGPoint CAValue::pointValue() const { return isPoint() ? std::get<CGPoint>(m_value) : CGPoint {}; }
CGSize CAValue::sizeValue() const { return isSize() ? std::get<CGSize>(m_value) : CGSize {}; }
CGRect CAValue::rectValue() const { return isRect() ? std::get<CGRect>(m_value) : CGRect {}; }
CGColor CAValue::colorValue() const { return isColor() ? std::get<CGColor>(m_value) : CGColor { 0, 0, 0, 0 }; }
CATransform3D CAValue::transformValue() const
{
    return isTransform() ? std::get<CATransform3D>(m_value) : CATransform3DIdentity;
}

namespace {

// One operation applied to each component of two values of the same shape.
template<typename Combine>
std::optional<CAValue> combine(const CAValue& a, const CAValue& b, Combine op)
{
    // Tested before the kinds are compared, so an integer and a float can mix. The result is a
    // double even for two integers: 1 and 2 add up to 3.0, which does not equal integer 3.
    if (a.isNumber() && b.isNumber())
        return CAValue(op(a.doubleValue(), b.doubleValue()));
    if (a.kind() != b.kind())
        return std::nullopt;
    switch (a.kind()) {
    case CAValue::Kind::Point: {
        CGPoint p = a.pointValue(), q = b.pointValue();
        return CAValue(CGPoint { op(p.x, q.x), op(p.y, q.y) });
    }
    case CAValue::Kind::Size: {
        CGSize p = a.sizeValue(), q = b.sizeValue();
        return CAValue(CGSize { op(p.width, q.width), op(p.height, q.height) });
    }
    case CAValue::Kind::Rect: {
        CGRect p = a.rectValue(), q = b.rectValue();
        return CAValue(CGRectMake(op(p.origin.x, q.origin.x), op(p.origin.y, q.origin.y),
            op(p.size.width, q.size.width), op(p.size.height, q.size.height)));
    }
    case CAValue::Kind::Color: {
        CGColor p = a.colorValue(), q = b.colorValue();
        return CAValue(CGColor { op(p.red, q.red), op(p.green, q.green), op(p.blue, q.blue), op(p.alpha, q.alpha) });
    }
    case CAValue::Kind::Transform: {
        CATransform3D p = a.transformValue(), q = b.transformValue();
        return CAValue(CATransform3D { op(p.scaleX, q.scaleX), op(p.scaleY, q.scaleY), op(p.scaleZ, q.scaleZ) });
    }
    default:
        return std::nullopt;
    }
}

}

CAValue interpolate(const CAValue& from, const CAValue& to, double fraction)
{
    // Weighted this way the ends come out exactly: 0 gives `from`, 1 gives `to`.
    auto mixed = combine(from, to, [fraction](double a, double b) { return a * (1 - fraction) + b * fraction; });
    if (mixed)
        return *mixed;
    return fraction < 1 ? from : to;
}

std::optional<CAValue> add(const CAValue& a, const CAValue& b)
{
    return combine(a, b, [](double x, double y) { return x + y; });
}

std::optional<CAValue> subtract(const CAValue& a, const CAValue& b)
{
    return combine(a, b, [](double x, double y) { return x - y; });
}

}
