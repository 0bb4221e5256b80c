/*
 * Formats a message once and sends it two ways: to standard error behind a time stamp, process
 * name and id, and to syslog as the bare message, where openlog's identity and LOG_PID supply the
 * name and id.
 */
#include "NSLog.h"

#include "Format.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <syslog.h>
#include <unistd.h>

namespace platform {

namespace {

// The program's own name in full; /proc/self/comm would cut it at 15
// characters.
std::string processName()
{
    const char* name = program_invocation_short_name;
    return name && *name ? std::string(name) : std::string("process");
}

std::string timeStamp()
{
    auto now = std::chrono::system_clock::now();
    // Seconds and milliseconds come from one clock reading, so they cannot straddle a second:
    // 1234567 gives 1234 seconds and ".567".
    auto millisecondsSinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millisecondsSinceEpoch / 1000);
    std::tm parts {};
    localtime_r(&seconds, &parts);
    char buffer[48];
    std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &parts);
    // strftime returns the length without the terminator, so the milliseconds overwrite that
    // terminator and continue the text.
    std::snprintf(buffer + length, sizeof buffer - length, ".%03d", static_cast<int>(millisecondsSinceEpoch % 1000));
    return buffer;
}

void writeAll(int descriptor, const std::string& text)
{
    // One write for the whole line; a short write to a pipe is only
    // possible past PIPE_BUF and is finished off rather than lost.
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        if (result < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            // Other errors drop the rest of the line without telling the caller.
            return;
        }
        written += static_cast<std::size_t>(result);
    }
}

void sendToSyslog(const std::string& message)
{
    // Checked for each message, so a socket that appears later is used from then on.
    if (::access("/dev/log", F_OK) != 0)
        return;
    static std::once_flag s_opened;
    // openlog may keep the pointer it is given, so the name must live as long as the process.
    static std::string s_identity = processName();
    std::call_once(s_opened, [] { openlog(s_identity.c_str(), LOG_PID, LOG_USER); });
    // The message is already formatted; passed as the format itself, a percent sign in it would be
    // read as a conversion.
    syslog(LOG_NOTICE, "%s", message.c_str());
}

}

std::string logLine(const std::string& message)
{
    static const std::string s_processName = processName();
    return timeStamp() + " " + s_processName + "[" + std::to_string(::getpid()) + "] " + message;
}

void NSLogv(const char* format, va_list arguments)
{
    // The argument list can be walked only once, so both outputs share this text.
    std::string message = formatString(format, arguments);
    writeAll(STDERR_FILENO, logLine(message) + "\n");
    sendToSyslog(message);
}

void NSLog(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    NSLogv(format, arguments);
    va_end(arguments);
}

}
