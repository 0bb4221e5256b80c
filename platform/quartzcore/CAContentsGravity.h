#pragma once

// How a layer places its contents image within its bounds. Edges are those
// of the screen: "top" is the top edge as seen, since y grows downwards.

#include "Geometry.h"

namespace platform {

enum class CAContentsGravity {
    Resize, // stretched to fill the bounds
    ResizeAspect, // scaled to fit inside, proportions kept, centred
    ResizeAspectFill, // scaled to cover, proportions kept, centred (the overflow is clipped if the layer masks)
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Where contents of `contentsSize` points land inside `bounds`.
[[nodiscard]] CGRect contentsRectForGravity(CAContentsGravity, CGSize contentsSize, const CGRect& bounds);

}
