#pragma once

// A value an animation carries: a number, which keeps its kind (integer,
// 32-bit float or 64-bit double, as a boxed number does on the device: the
// halo's key times are integer 0, float 0.2, integer 1), or a point, size,
// rectangle, colour or transform. Any number reads as any other number kind;
// reading a value as a kind it cannot be gives that kind's zero.

#include "CATransform3D.h"
#include "CGColor.h"
#include "Geometry.h"

#include <optional>
#include <variant>

namespace platform {

class CAValue {
public:
    enum class Kind { Integer, Float, Double, Point, Size, Rect, Color, Transform };

    CAValue(int value)
        : m_value(static_cast<long long>(value))
    {
    }
    CAValue(long value)
        : m_value(static_cast<long long>(value))
    {
    }
    CAValue(long long value)
        : m_value(value)
    {
    }
    CAValue(float value)
        : m_value(value)
    {
    }
    CAValue(double value)
        : m_value(value)
    {
    }
    CAValue(CGPoint value)
        : m_value(value)
    {
    }
    CAValue(CGSize value)
        : m_value(value)
    {
    }
    CAValue(CGRect value)
        : m_value(value)
    {
    }
    CAValue(CGColor value)
        : m_value(value)
    {
    }
    CAValue(CATransform3D value)
        : m_value(value)
    {
    }

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_value.index()); }
    [[nodiscard]] bool isInteger() const { return kind() == Kind::Integer; }
    [[nodiscard]] bool isFloat() const { return kind() == Kind::Float; }
    [[nodiscard]] bool isDouble() const { return kind() == Kind::Double; }
    [[nodiscard]] bool isNumber() const { return isInteger() || isFloat() || isDouble(); }
    [[nodiscard]] bool isPoint() const { return kind() == Kind::Point; }
    [[nodiscard]] bool isSize() const { return kind() == Kind::Size; }
    [[nodiscard]] bool isRect() const { return kind() == Kind::Rect; }
    [[nodiscard]] bool isColor() const { return kind() == Kind::Color; }
    [[nodiscard]] bool isTransform() const { return kind() == Kind::Transform; }

    [[nodiscard]] long long integerValue() const;
    [[nodiscard]] float floatValue() const;
    [[nodiscard]] double doubleValue() const;
    [[nodiscard]] CGPoint pointValue() const;
    [[nodiscard]] CGSize sizeValue() const;
    [[nodiscard]] CGRect rectValue() const;
    [[nodiscard]] CGColor colorValue() const;
    [[nodiscard]] CATransform3D transformValue() const;

    // Same kind and same value: integer 1 and double 1.0 differ.
    friend bool operator==(const CAValue&, const CAValue&) = default;

private:
    // The order matches Kind.
    std::variant<long long, float, double, CGPoint, CGSize, CGRect, CGColor, CATransform3D> m_value;
};

// The value `fraction` of the way from `from` to `to`, componentwise for
// geometry, colours and scales. Two numbers of any kinds give a double. Values
// of kinds that do not mix give `from` until the fraction reaches 1, then `to`.
[[nodiscard]] CAValue interpolate(const CAValue& from, const CAValue& to, double fraction);

// Componentwise sum and difference, for an animation's `byValue`; none when
// the kinds do not mix.
[[nodiscard]] std::optional<CAValue> add(const CAValue& a, const CAValue& b);
[[nodiscard]] std::optional<CAValue> subtract(const CAValue& a, const CAValue& b);

}
