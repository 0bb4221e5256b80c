#pragma once

// A timing curve: a cubic Bezier from (0, 0) to (1, 1) through two control
// points, mapping the fraction of an animation's time that has passed (x) to
// the fraction of its change that is shown (y). Immutable, so one curve may
// be shared by animations built on any thread.

#include "Geometry.h"

#include "platform/runtime/NSObject.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// The named curves.
inline constexpr std::string_view kCAMediaTimingFunctionLinear = "linear";
inline constexpr std::string_view kCAMediaTimingFunctionEaseIn = "easeIn";
inline constexpr std::string_view kCAMediaTimingFunctionEaseOut = "easeOut";
inline constexpr std::string_view kCAMediaTimingFunctionEaseInEaseOut = "easeInEaseOut";
inline constexpr std::string_view kCAMediaTimingFunctionDefault = "default";

class CAMediaTimingFunction final : public NSObject {
    PLATFORM_OBJECT(CAMediaTimingFunction, NSObject)
public:
    // Null for a name that is none of the five above.
    [[nodiscard]] static RefPtr<CAMediaTimingFunction> functionWithName(std::string_view name);
    // The x coordinates are clamped to [0, 1], which keeps the curve a function of x.
    [[nodiscard]] static Ref<CAMediaTimingFunction> functionWithControlPoints(double c1x, double c1y, double c2x, double c2y);

    // The two inner control points.
    [[nodiscard]] std::array<CGPoint, 2> controlPoints() const { return { m_c1, m_c2 }; }
    // Index 0 is (0, 0), 1 and 2 the inner points, 3 is (1, 1).
    [[nodiscard]] CGPoint controlPointAtIndex(std::size_t index) const;

    // The curve's y where its x is `x`; x outside [0, 1] is clamped.
    [[nodiscard]] double evaluate(double x) const;

private:
    CAMediaTimingFunction(CGPoint c1, CGPoint c2);

    CGPoint m_c1;
    CGPoint m_c2;
};

}
