#pragma once

// Draws a layer tree as it is presented at one media time into a picture.
// The picture covers sizeInPoints of the screen at `scale` pixels per point
// (a 320 x 568-point screen at 2 is 640 x 1136 pixels); pixels nothing covers
// stay fully transparent. The root is placed by its own position and anchor
// point, as a window's layer is placed on the screen.
//
// Each layer is drawn from its presentation at `time`: background, gradient,
// contents image and text, then its sublayers back to front in its bounds'
// space, all scaled about its anchor point by its transform, clipped to its
// rounded bounds when it masks, and painted as one group with its opacity.
// A hidden layer, a fully transparent one, one with a negative, infinite or
// undefined side, position or scale, and one scaled to nothing are drawn
// with their whole subtree as nothing.
//
// Asking a layer for its presentation drops its finished animations that go
// on completion, so the tree is taken as mutable; nothing else changes.

#include "RenderedImage.h"

#include "platform/quartzcore/CALayer.h"

namespace platform {

[[nodiscard]] RenderedImage renderLayerTree(CALayer& root, double time, CGSize sizeInPoints, double scale);

}
