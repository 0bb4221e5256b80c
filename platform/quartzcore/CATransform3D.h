#pragma once

// The part of a layer's transform that the system uses: a scale about the
// anchor point. A full 4 x 4 matrix is more than any layer here needs; the
// halo's pulse animates "transform.scale.xy" and nothing rotates.

namespace platform {

struct CATransform3D {
    double scaleX { 1 };
    double scaleY { 1 };
    double scaleZ { 1 };
    friend bool operator==(const CATransform3D&, const CATransform3D&) = default;
};

inline constexpr CATransform3D CATransform3DIdentity {};

[[nodiscard]] constexpr CATransform3D CATransform3DMakeScale(double scaleX, double scaleY, double scaleZ)
{
    return { scaleX, scaleY, scaleZ };
}

[[nodiscard]] constexpr bool CATransform3DIsIdentity(const CATransform3D& transform)
{
    return transform == CATransform3DIdentity;
}

}
