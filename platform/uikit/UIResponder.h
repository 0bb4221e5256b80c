#pragma once

// The base of everything that can take touches: views now, the application
// and view controllers later. It holds nothing of its own yet.

#include "platform/runtime/NSObject.h"

namespace platform {

class UIResponder : public NSObject {
    PLATFORM_OBJECT(UIResponder, NSObject)
protected:
    UIResponder() = default;
};

}
