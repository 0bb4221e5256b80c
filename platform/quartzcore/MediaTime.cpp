/*
 * Reads the main run loop's clock afresh on each call.
 */
#include "MediaTime.h"

#include "platform/foundation/RunLoop.h"

namespace platform {

double CACurrentMediaTime() { return RunLoop::main().clock().now(); }

}
