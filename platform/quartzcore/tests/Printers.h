/*
 * Gives the geometry and value types stream output, which GoogleTest uses when a comparison fails.
 * The operators sit in the same namespace as the types because argument-dependent lookup finds
 * them there; the compound types print through the simpler ones.
 */
#pragma once

// Readable failure messages for the value types.

#include "platform/quartzcore/CAValue.h"

#include <ostream>

namespace platform {

inline std::ostream& operator<<(std::ostream& out, const CGPoint& p) { return out << "(" << p.x << ", " << p.y << ")"; }
inline std::ostream& operator<<(std::ostream& out, const CGSize& s) { return out << "(" << s.width << " x " << s.height << ")"; }
inline std::ostream& operator<<(std::ostream& out, const CGRect& r) { return out << "[" << r.origin << " " << r.size << "]"; }
inline std::ostream& operator<<(std::ostream& out, const CGColor& c)
{
    return out << "rgba(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ")";
}
// Numbers are printed with their kind because kind counts in equality: otherwise a failed
// comparison of 1 and 1.0 would show the same text twice.
inline std::ostream& operator<<(std::ostream& out, const CAValue& v)
{
    switch (v.kind()) {
    case CAValue::Kind::Integer:
        return out << "integer " << v.integerValue();
    case CAValue::Kind::Float:
        return out << "float " << v.floatValue();
    case CAValue::Kind::Double:
        return out << "double " << v.doubleValue();
    case CAValue::Kind::Point:
        return out << v.pointValue();
    case CAValue::Kind::Size:
        return out << v.sizeValue();
    case CAValue::Kind::Rect:
        return out << v.rectValue();
    case CAValue::Kind::Color:
        return out << v.colorValue();
    case CAValue::Kind::Transform:
        // Only the x and y scales are shown, so two transforms that differ elsewhere print alike.
        return out << "scale(" << v.transformValue().scaleX << ", " << v.transformValue().scaleY << ")";
    }
    // Reached only for a kind that the switch does not list; nothing is printed then.
    return out;
}

}
