/*
 * Defines the responder class for the runtime and adds no behaviour.
 */
#include "UIResponder.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UIResponder)

}
