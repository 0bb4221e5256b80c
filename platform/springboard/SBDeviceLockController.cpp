/*
 * Offers a passcode state to callers that go through the method table. The class method reads a
 * static pointer that starts null, and the instance method reads the state given at creation.
 */
#include "SBDeviceLockController.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(SBDeviceLockController, [](ClassBuilder& builder) {
    builder.classMethod("sharedController", +[](Class, SEL) -> NSObject* { return SBDeviceLockController::sharedController(); })
        .method("isPasscodeLocked", +[](id self, SEL) -> bool { return static_cast<SBDeviceLockController*>(self)->isPasscodeLocked(); });
})

SBDeviceLockController* SBDeviceLockController::s_shared = nullptr;

Ref<SBDeviceLockController> SBDeviceLockController::create(Passcode passcode)
{
    return adoptRef(*new SBDeviceLockController(passcode));
}

}
