#pragma once

// Paints a text layer's string in the layer's own space as a label draws one
// line: in the font its name asks for (the nearest installed face), in the
// foreground colour, placed across the bounds by the alignment mode and
// centred down them by the font's line height, clipped to the bounds.

#include "platform/quartzcore/CALayerState.h"
#include "platform/quartzcore/CATextLayer.h"

#include <cairo.h>

namespace platform {

void paintText(cairo_t*, const CATextLayer&, const CALayerState&);

}
