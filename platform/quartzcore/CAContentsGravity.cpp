#include "CAContentsGravity.h"

#include <algorithm>

namespace platform {

namespace {

CGSize scaledToFit(CGSize contents, CGSize space, bool cover)
{
    if (contents.width <= 0 || contents.height <= 0)
        return {};
    double horizontal = space.width / contents.width;
    double vertical = space.height / contents.height;
    double scale = cover ? std::max(horizontal, vertical) : std::min(horizontal, vertical);
    return { contents.width * scale, contents.height * scale };
}

}

CGRect contentsRectForGravity(CAContentsGravity gravity, CGSize contentsSize, const CGRect& bounds)
{
    CGSize size = contentsSize;
    switch (gravity) {
    case CAContentsGravity::Resize:
        return bounds;
    case CAContentsGravity::ResizeAspect:
        size = scaledToFit(contentsSize, bounds.size, false);
        break;
    case CAContentsGravity::ResizeAspectFill:
        size = scaledToFit(contentsSize, bounds.size, true);
        break;
    default:
        break;
    }

    // 0 puts the contents against the low edge, 0.5 centres it, 1 against the high edge.
    double across = 0.5, down = 0.5;
    switch (gravity) {
    case CAContentsGravity::Top:
        down = 0;
        break;
    case CAContentsGravity::Bottom:
        down = 1;
        break;
    case CAContentsGravity::Left:
        across = 0;
        break;
    case CAContentsGravity::Right:
        across = 1;
        break;
    case CAContentsGravity::TopLeft:
        across = 0, down = 0;
        break;
    case CAContentsGravity::TopRight:
        across = 1, down = 0;
        break;
    case CAContentsGravity::BottomLeft:
        across = 0, down = 1;
        break;
    case CAContentsGravity::BottomRight:
        across = 1, down = 1;
        break;
    default:
        break;
    }
    return CGRectMake(bounds.origin.x + (bounds.size.width - size.width) * across,
        bounds.origin.y + (bounds.size.height - size.height) * down, size.width, size.height);
}

}
