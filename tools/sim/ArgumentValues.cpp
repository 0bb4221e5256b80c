/*
 * Turns option text into numbers, screen sizes and battery values, refusing anything that is not
 * used up to its last character. The public parsers split the text at its separator, hand the
 * pieces to the two number helpers, and then check ranges. Wrong form and wrong range therefore
 * get different messages, each quoting the offending text.
 */
#include "ArgumentValues.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace sim {

namespace {

// "12a" stops at the "a" and is refused, as are empty text, a leading space or plus sign, and a
// number too large for the type.
template<typename Number>
std::optional<Number> parseWhole(std::string_view text)
{
    Number number {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// from_chars also accepts "inf" and "nan". Both are refused here because the callers' range checks
// rely on it: NaN is neither below 0 nor above 1 and would pass them.
std::optional<double> parseFiniteNumber(std::string_view text)
{
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc {} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

}

Parsed<double> parseSeconds(std::string_view text)
{
    auto seconds = parseFiniteNumber(text);
    if (!seconds || *seconds < 0)
        return ArgumentError { "expected seconds, 0 or more, not " + quoted(text) };
    return *seconds;
}

Parsed<platform::CGSize> parseScreenSize(std::string_view text)
{
    // Splits at the first "x": "320x568" gives 320 and 568, while "320x568x2" leaves "568x2" as
    // the height, which is refused.
    auto cross = text.find('x');
    std::optional<int> width, height;
    if (cross != std::string_view::npos) {
        width = parseWhole<int>(text.substr(0, cross));
        height = parseWhole<int>(text.substr(cross + 1));
    }
    if (!width || !height)
        return ArgumentError { "expected WxH in points, such as 320x568, not " + quoted(text) };
    if (*width < 1 || *height < 1 || *width > maxScreenSide || *height > maxScreenSide)
        return ArgumentError { "each side must be 1 to " + std::to_string(maxScreenSide) + " points, not " + quoted(text) };
    return platform::CGSizeMake(*width, *height);
}

Parsed<platform::power::SimulatedBatteryValue> parseBattery(std::string_view text)
{
    auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return ArgumentError { "expected STATE:LEVEL, such as charging:0.95, not " + quoted(text) };
    auto stateName = text.substr(0, colon);
    auto state = platform::power::parseBatteryState(stateName);
    if (!state)
        return ArgumentError { "unknown battery state " + quoted(stateName) + " (unknown, unplugged, charging or full)" };
    auto levelText = text.substr(colon + 1);
    auto level = parseFiniteNumber(levelText);
    if (!level)
        return ArgumentError { "battery level " + quoted(levelText) + " is not a number" };
    // -1 parses exactly, so comparing for equality is sound. Other negative levels, such as -0.5,
    // are refused.
    if (*level != -1 && (*level < 0 || *level > 1))
        return ArgumentError { "battery level " + quoted(levelText) + " is out of range (0 to 1, or -1 when unknown)" };
    return platform::power::SimulatedBatteryValue { *state, static_cast<float>(*level) };
}

}
