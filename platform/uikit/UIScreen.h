#pragma once

// The main screen: 320 × 568 points at two pixels a point.

#include "platform/quartzcore/Geometry.h"
#include "platform/runtime/NSObject.h"

namespace platform {

class UIScreen final : public NSObject {
    PLATFORM_OBJECT(UIScreen, NSObject)
public:
    [[nodiscard]] static UIScreen& mainScreen();
    [[nodiscard]] CGFloat scale() const { return 2; }
    [[nodiscard]] CGRect bounds() const { return CGRectMake(0, 0, 320, 568); }

private:
    UIScreen() = default;
};

}
