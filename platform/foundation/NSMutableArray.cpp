/*
 * Holds the class definition macro for NSMutableArray, whose methods are inline.
 */
#include "NSMutableArray.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(NSMutableArray)

}
