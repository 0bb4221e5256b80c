#pragma once

// The hooking framework's message hook. After MSHookMessageEx(cls, sel,
// replacement, &slot) every later call of `sel` on an instance of `cls` or of
// a subclass reaches `replacement`, and `slot` holds the implementation that
// was in force before, for the replacement to call on. The slot is written
// before the replacement can be reached, so a replacement never finds it
// empty. Hooking the same method twice chains: the last hook runs first.
//
// For a method the class only inherits, the slot gets a function that calls
// the superclass's implementation as it stands at each call, and the
// replacement is added to the class itself: the superclass and sibling
// classes are untouched.

#include "platform/runtime/Runtime.h"

namespace platform {

void MSHookMessageEx(Class cls, SEL sel, IMP replacement, IMP* result);

}
