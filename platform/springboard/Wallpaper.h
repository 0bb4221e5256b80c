#pragma once

// The screen's wallpaper behind the lock screen: a dark blue gradient
// running down to near black, filling `frame`.

#include "platform/uikit/UIView.h"

namespace platform {

[[nodiscard]] Ref<UIView> makeWallpaperView(const CGRect& frame);

}
