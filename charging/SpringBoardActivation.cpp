/*
 * Sends messages to SpringBoard's classes by name, so nothing here links against them. The lock
 * state is asked first, then the app is looked up, and only an app that was found is handed to the
 * interface controller for activation.
 */
#include "SpringBoardActivation.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/MessageSend.h"

using namespace platform;

void activateApplicationUnlessPasscodeLocked(const char* bundleIdentifier)
{
    NSObject* lockController = msgSendClass<NSObject*>(objc_getClass("SBDeviceLockController"), selector("sharedController"));
    if (msgSend<bool>(lockController, selector("isPasscodeLocked")))
        return;
    NSObject* applications = msgSendClass<NSObject*>(objc_getClass("SBApplicationController"), selector("sharedInstance"));
    Ref<NSString> identifier = NSString::create(bundleIdentifier);
    NSObject* application = msgSend<NSObject*>(applications, selector("applicationWithDisplayIdentifier:"), identifier.ptr());
    // Null means that no app has this identifier.
    if (!application)
        return;
    NSObject* interface = msgSendClass<NSObject*>(objc_getClass("SBUIController"), selector("sharedInstance"));
    msgSend(interface, selector("activateApplicationAnimated:"), application);
}
