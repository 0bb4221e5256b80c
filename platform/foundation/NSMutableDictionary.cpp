/*
 * Holds the class definition macro for NSMutableDictionary, whose methods are inline.
 */
#include "NSMutableDictionary.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(NSMutableDictionary)

}
