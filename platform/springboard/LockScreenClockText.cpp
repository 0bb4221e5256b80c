/*
 * Formats a moment as the clock and date lines of the lock screen. Both functions get local
 * calendar fields from one helper and build English text from them, whatever the locale.
 */
#include "LockScreenClockText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

std::tm localTime(double secondsSince1970)
{
    // A plain cast would round towards zero; floor puts -0.5 in second -1.
    auto seconds = static_cast<std::time_t>(std::floor(secondsSince1970));
    std::tm parts {};
    localtime_r(&seconds, &parts);
    return parts;
}

}

std::string lockScreenTimeText(double secondsSince1970)
{
    std::tm parts = localTime(secondsSince1970);
    // Hours 0 and 12 both give 12, while 13 gives 1 and 23 gives 11.
    int hour = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", hour, parts.tm_min);
    return text;
}

std::string lockScreenDateText(double secondsSince1970)
{
    static constexpr std::array<const char*, 7> weekdays { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    static constexpr std::array<const char*, 12> months { "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December" };
    std::tm parts = localTime(secondsSince1970);
    return std::string(weekdays.at(static_cast<std::size_t>(parts.tm_wday))) + ", " + months.at(static_cast<std::size_t>(parts.tm_mon)) + " "
        + std::to_string(parts.tm_mday);
}

}
