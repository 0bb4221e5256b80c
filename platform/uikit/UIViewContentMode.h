#pragma once

// How a view shows its contents picture within its bounds; the values are
// the phone's. Each maps to one of the layer's contents gravities.

#include "platform/quartzcore/CAContentsGravity.h"

namespace platform {

enum UIViewContentMode : int {
    UIViewContentModeScaleToFill = 0,
    UIViewContentModeScaleAspectFit = 1,
    UIViewContentModeScaleAspectFill = 2,
    UIViewContentModeRedraw = 3,
    UIViewContentModeCenter = 4,
    UIViewContentModeTop = 5,
    UIViewContentModeBottom = 6,
    UIViewContentModeLeft = 7,
    UIViewContentModeRight = 8,
    UIViewContentModeTopLeft = 9,
    UIViewContentModeTopRight = 10,
    UIViewContentModeBottomLeft = 11,
    UIViewContentModeBottomRight = 12,
};

// Redraw stretches, as scale-to-fill does.
[[nodiscard]] CAContentsGravity contentsGravityForContentMode(UIViewContentMode);

}
