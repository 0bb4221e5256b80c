#pragma once

// The system log. Each call writes one line to standard error,
//   2014-01-01 12:00:00.123 Quorvane_Free[4242] message
// in a single write(2), so lines from several threads never interleave, and
// also sends the message to syslog when the system log socket (/dev/log)
// exists. The format is Format.h's, "%@" included. The time stamp is the
// machine's wall clock: the log records when a line was written, whatever
// clock the run loop keeps.

#include <cstdarg>
#include <string>

namespace platform {

void NSLog(const char* format, ...);
void NSLogv(const char* format, va_list arguments);

// The line NSLog writes for a message, without its newline.
[[nodiscard]] std::string logLine(const std::string& message);

}
