#pragma once

// SpringBoard's device-lock controller: "sharedController" (a class
// method) gives the one of the running SpringBoard, or null while none
// runs; "isPasscodeLocked" tells whether the device is locked with a
// passcode. Both are in the method table, looked up by name.

#include "platform/runtime/NSObject.h"

namespace platform {

class SBDeviceLockController final : public NSObject {
    PLATFORM_OBJECT(SBDeviceLockController, NSObject)
public:
    enum class Passcode { Unlocked, Locked };

    [[nodiscard]] static Ref<SBDeviceLockController> create(Passcode);

    // The running SpringBoard's controller; it sets and clears it.
    [[nodiscard]] static SBDeviceLockController* sharedController() { return s_shared; }
    static void setSharedController(SBDeviceLockController* controller) { s_shared = controller; }

    [[nodiscard]] bool isPasscodeLocked() const { return m_passcode == Passcode::Locked; }

private:
    explicit SBDeviceLockController(Passcode passcode)
        : m_passcode(passcode)
    {
    }

    static SBDeviceLockController* s_shared;
    Passcode m_passcode;
};

}
