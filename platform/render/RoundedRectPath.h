#pragma once

// The outline of a layer's bounds with its corner radius, as Core Animation
// rounds them: the radius is kept to half the shorter side, so a square
// layer whose radius is half its side is a circle.

#include <cairo.h>

namespace platform {

[[nodiscard]] double effectiveCornerRadius(double width, double height, double cornerRadius);

// Adds the rectangle (0, 0, width, height) with rounded corners to the path.
void addRoundedRectPath(cairo_t*, double width, double height, double cornerRadius);

}
