/*
 * Computes a subview's new frame when its superview changes size, treating the horizontal and
 * vertical directions as two independent runs of the same one-axis calculation.
 */
#include "UIViewAutoresizing.h"

namespace platform {

namespace {

struct Axis {
    CGFloat origin;
    CGFloat length;
};

// One direction: leading margin, length, trailing margin.
Axis resizeAxis(Axis axis, bool flexibleLead, bool flexibleLength, bool flexibleTrail, CGFloat oldExtent, CGFloat newExtent)
{
    CGFloat delta = newExtent - oldExtent;
    int flexibleCount = flexibleLead + flexibleLength + flexibleTrail;
    if (delta == 0 || flexibleCount == 0)
        return axis;
    CGFloat lead = axis.origin;
    // The trailing margin is derived, not stored, and is negative when the subview reaches past
    // the far edge.
    CGFloat trail = oldExtent - axis.origin - axis.length;
    CGFloat total = (flexibleLead ? lead : 0) + (flexibleLength ? axis.length : 0) + (flexibleTrail ? trail : 0);
    // With nothing to weigh by, the flexible parts share the change evenly.
    auto share = [&](bool flexible, CGFloat part) -> CGFloat {
        if (!flexible)
            return 0;
        return total != 0 ? delta * part / total : delta / flexibleCount;
    };
    // With origin 20, length 40 and an extent going from 100 to 150, flexible length and trailing
    // margin weigh 40 + 40 = 80. The length gains 50 * 40 / 80 = 25 and becomes 65; the trailing
    // margin's 25 is not returned, as it follows from the rest.
    return { axis.origin + share(flexibleLead, lead), axis.length + share(flexibleLength, axis.length) };
}

}

CGRect autoresizedFrame(const CGRect& frame, UIViewAutoresizing mask, const CGSize& oldSize, const CGSize& newSize)
{
    Axis x = resizeAxis({ frame.origin.x, frame.size.width }, mask & UIViewAutoresizingFlexibleLeftMargin,
        mask & UIViewAutoresizingFlexibleWidth, mask & UIViewAutoresizingFlexibleRightMargin, oldSize.width, newSize.width);
    Axis y = resizeAxis({ frame.origin.y, frame.size.height }, mask & UIViewAutoresizingFlexibleTopMargin,
        mask & UIViewAutoresizingFlexibleHeight, mask & UIViewAutoresizingFlexibleBottomMargin, oldSize.height, newSize.height);
    return CGRectMake(x.origin, y.origin, x.length, y.length);
}

}
