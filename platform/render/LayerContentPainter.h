#pragma once

// Paints what one layer shows of itself, in the layer's own space ((0, 0)
// is the top-left corner of its bounds, the size is the bounds' size), from
// its presented state: background colour, gradient, contents image. The
// layer's opacity is not applied here; the tree walk paints the layer and its
// sublayers as one group with it.

#include "platform/quartzcore/CAGradientLayer.h"
#include "platform/quartzcore/CALayerState.h"

#include <cairo.h>

namespace platform {

// Background colour inside the rounded bounds.
void paintBackground(cairo_t*, const CALayerState&);

// The gradient from start point to end point through the colours at their
// stops, padded with the end colours beyond them, inside the rounded bounds.
void paintGradient(cairo_t*, const CAGradientLayer&, const CALayerState&);

// The contents image placed by the contents gravity. Gravities that do not
// scale the image size it by its pixels and the contents scale.
void paintContentsImage(cairo_t*, const CALayerState&);

// Where the contents image lands, in the layer's space; empty without one.
[[nodiscard]] CGRect contentsImageRect(const CALayerState&);

}
