#pragma once

// The lock screen's clock texts for a moment in wall time (seconds since
// 1970), in the process's local time zone: the time on the twelve-hour dial
// without a leading zero or day half ("9:41", "12:05"), and the date
// ("Wednesday, January 1").

#include <string>

namespace platform {

[[nodiscard]] std::string lockScreenTimeText(double secondsSince1970);
[[nodiscard]] std::string lockScreenDateText(double secondsSince1970);

}
