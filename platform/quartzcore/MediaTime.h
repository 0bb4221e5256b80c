#pragma once

namespace platform {

// The time animations run on, in seconds: the main run loop's clock, so a
// virtual clock moves animations exactly as it moves timers. Everything that
// depends on time also takes it explicitly; this is only read where a time is
// not given (an animation added without one starts now).
[[nodiscard]] double CACurrentMediaTime();

}
