/*
 * Keeps a date as one double and reads the main run loop's clock whenever "now" is needed, so
 * timeIntervalSinceNow changes from call to call while the date stays fixed.
 */
#include "NSDate.h"

#include "RunLoop.h"

#include "platform/runtime/ClassBuilder.h"

#include <cmath>
#include <ctime>

namespace platform {

PLATFORM_DEFINE_CLASS(NSDate)

namespace {

double wallNow() { return RunLoop::main().clock().timeIntervalSince1970(); }

}

NSDate::NSDate(double secondsSince1970)
    : m_secondsSince1970(secondsSince1970)
{
}

Ref<NSDate> NSDate::date() { return dateWithTimeIntervalSince1970(wallNow()); }

Ref<NSDate> NSDate::dateWithTimeIntervalSinceNow(double seconds) { return dateWithTimeIntervalSince1970(wallNow() + seconds); }

Ref<NSDate> NSDate::dateWithTimeIntervalSince1970(double seconds) { return adoptRef(*new NSDate(seconds)); }

double NSDate::timeIntervalSinceNow() const { return m_secondsSince1970 - wallNow(); }

std::string NSDate::description() const
{
    // Rounds down, also before 1970: -0.5 becomes -1, printed as 23:59:59 on 1969-12-31, where a
    // plain cast would give 0.
    auto seconds = static_cast<std::time_t>(std::floor(m_secondsSince1970));
    std::tm parts {};
    // Broken down in UTC, which is what the fixed +0000 states.
    gmtime_r(&seconds, &parts);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S +0000", &parts);
    return buffer;
}

}
