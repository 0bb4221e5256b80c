/*
 * Builds the outline that fills and masks share, from four quarter arcs or a plain rectangle when
 * no radius is left.
 */
#include "RoundedRectPath.h"

#include <algorithm>
#include <numbers>

namespace platform {

double effectiveCornerRadius(double width, double height, double cornerRadius)
{
    // A 100 x 60 layer with radius 80 gets 30. Neither side may be negative, since std::clamp
    // needs ordered limits.
    return std::clamp(cornerRadius, 0.0, std::min(width, height) / 2);
}

void addRoundedRectPath(cairo_t* context, double width, double height, double cornerRadius)
{
    double radius = effectiveCornerRadius(width, height, cornerRadius);
    if (radius <= 0) {
        cairo_rectangle(context, 0, 0, width, height);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    // Keeps cairo from joining the first arc to an earlier current point.
    cairo_new_sub_path(context);
    cairo_arc(context, width - radius, radius, radius, -quarter, 0);
    cairo_arc(context, width - radius, height - radius, radius, 0, quarter);
    cairo_arc(context, radius, height - radius, radius, quarter, 2 * quarter);
    cairo_arc(context, radius, radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(context);
}

}
