#pragma once

// Geometry of the platform, in points, as double-precision numbers. The
// origin is the top-left corner and y grows downwards. A rectangle keeps the
// sides it is given: a negative width stays negative (a gauge's bar can be
// given one), nothing standardises it.

#include "platform/runtime/TypeEncoding.h"

namespace platform {

using CGFloat = double;

struct CGPoint {
    CGFloat x { 0 };
    CGFloat y { 0 };
    friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

struct CGSize {
    CGFloat width { 0 };
    CGFloat height { 0 };
    friend bool operator==(const CGSize&, const CGSize&) = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;
    friend bool operator==(const CGRect&, const CGRect&) = default;
};

inline constexpr CGPoint CGPointZero {};
inline constexpr CGSize CGSizeZero {};
inline constexpr CGRect CGRectZero {};

[[nodiscard]] constexpr CGPoint CGPointMake(CGFloat x, CGFloat y) { return { x, y }; }
[[nodiscard]] constexpr CGSize CGSizeMake(CGFloat width, CGFloat height) { return { width, height }; }
[[nodiscard]] constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
{
    return { { x, y }, { width, height } };
}

[[nodiscard]] constexpr CGFloat CGRectGetWidth(const CGRect& rect) { return rect.size.width; }
[[nodiscard]] constexpr CGFloat CGRectGetHeight(const CGRect& rect) { return rect.size.height; }
[[nodiscard]] constexpr CGFloat CGRectGetMinX(const CGRect& rect) { return rect.origin.x; }
[[nodiscard]] constexpr CGFloat CGRectGetMinY(const CGRect& rect) { return rect.origin.y; }
[[nodiscard]] constexpr CGFloat CGRectGetMidX(const CGRect& rect) { return rect.origin.x + rect.size.width / 2; }
[[nodiscard]] constexpr CGFloat CGRectGetMidY(const CGRect& rect) { return rect.origin.y + rect.size.height / 2; }
[[nodiscard]] constexpr CGFloat CGRectGetMaxX(const CGRect& rect) { return rect.origin.x + rect.size.width; }
[[nodiscard]] constexpr CGFloat CGRectGetMaxY(const CGRect& rect) { return rect.origin.y + rect.size.height; }

// Whether the point lies inside; the left and top edges count, the right and
// bottom edges do not, so two rectangles side by side never both claim a touch.
[[nodiscard]] constexpr bool CGRectContainsPoint(const CGRect& rect, const CGPoint& point)
{
    return point.x >= CGRectGetMinX(rect) && point.x < CGRectGetMaxX(rect) && point.y >= CGRectGetMinY(rect)
        && point.y < CGRectGetMaxY(rect);
}

// So geometry can travel in messages: "v@:{CGRect={CGPoint=dd}{CGSize=dd}}".
PLATFORM_TYPE_ENCODING(CGPoint, "{CGPoint=dd}")
PLATFORM_TYPE_ENCODING(CGSize, "{CGSize=dd}")
PLATFORM_TYPE_ENCODING(CGRect, "{CGRect={CGPoint=dd}{CGSize=dd}}")

}
