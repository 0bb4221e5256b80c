/*
 * Translates a view's content mode into the gravity its layer uses to place the contents, as a
 * plain switch with no state.
 */
#include "UIViewContentMode.h"

namespace platform {

CAContentsGravity contentsGravityForContentMode(UIViewContentMode mode)
{
    switch (mode) {
    case UIViewContentModeScaleToFill:
    // Shares the result above, so the two modes cannot be told apart from the gravity alone.
    case UIViewContentModeRedraw:
        return CAContentsGravity::Resize;
    case UIViewContentModeScaleAspectFit:
        return CAContentsGravity::ResizeAspect;
    case UIViewContentModeScaleAspectFill:
        return CAContentsGravity::ResizeAspectFill;
    case UIViewContentModeCenter:
        return CAContentsGravity::Center;
    case UIViewContentModeTop:
        return CAContentsGravity::Top;
    case UIViewContentModeBottom:
        return CAContentsGravity::Bottom;
    case UIViewContentModeLeft:
        return CAContentsGravity::Left;
    case UIViewContentModeRight:
        return CAContentsGravity::Right;
    case UIViewContentModeTopLeft:
        return CAContentsGravity::TopLeft;
    case UIViewContentModeTopRight:
        return CAContentsGravity::TopRight;
    case UIViewContentModeBottomLeft:
        return CAContentsGravity::BottomLeft;
    case UIViewContentModeBottomRight:
        return CAContentsGravity::BottomRight;
    }
    // Reached only by a value outside the enumerators, such as 13 cast to the type. Leaving out a
    // `default` case lets compilers warn when a new mode is not handled above.
    return CAContentsGravity::Resize;
}

}
