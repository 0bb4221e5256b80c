#pragma once

// How a subview follows its superview's size: each flexible part (a margin,
// the width, the height) takes a share of the change in proportion to its
// present length; fixed parts keep theirs. Flags combine with |.

#include "platform/quartzcore/Geometry.h"

namespace platform {

using UIViewAutoresizing = unsigned;

enum : UIViewAutoresizing {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

// The frame a subview with `mask` gets when its superview's bounds size
// goes from `oldSize` to `newSize`.
[[nodiscard]] CGRect autoresizedFrame(const CGRect& frame, UIViewAutoresizing mask, const CGSize& oldSize, const CGSize& newSize);

}
