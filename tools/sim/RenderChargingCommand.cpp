/*
 * Turns the words of the render command into drawing options and runs the drawing. The general
 * parser first checks names and repeats; the values are then parsed one by one, and the first bad
 * or missing one ends the work with a usage error. Build, battery and output file are required,
 * while size, time and battery changes have defaults.
 */
#include "RenderChargingCommand.h"

#include "ArgumentValues.h"
#include "CommandResult.h"
#include "RenderCharging.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace sim {

namespace {

constexpr std::string_view verb = "render charging";

constexpr std::array<OptionSpec, 6> specs { {
    { "--build" },
    { "--battery" },
    { "--battery-at", OptionSpec::Count::Repeatable },
    { "--size" },
    { "--at" },
    { "--out" },
} };

// Adds the verb and option that the shared value parsers leave out of their messages. parseBuild
// and parseBatteryChange already use it, so their errors are passed on as they are.
ArgumentError badValue(std::string_view option, std::string_view detail)
{
    return { std::string(verb) + ": " + std::string(option) + ": " + std::string(detail) };
}

ArgumentError missing(std::string_view what)
{
    return { std::string(verb) + ": missing " + std::string(what) };
}

Parsed<ChargingDisplayBuild> parseBuild(std::string_view text)
{
    if (text == "app")
        return ChargingDisplayBuild::App;
    if (text == "addon")
        return ChargingDisplayBuild::Addon;
    return badValue("--build", "expected app or addon, not '" + std::string(text) + "'");
}

// "SECONDS=STATE:LEVEL".
Parsed<BatteryChange> parseBatteryChange(std::string_view text)
{
    // "2.5=unplugged:0.95" splits into 2.5 seconds and the battery text "unplugged:0.95".
    auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return badValue("--battery-at", "expected SECONDS=STATE:LEVEL, such as 2.5=unplugged:0.95, not '" + std::string(text) + "'");
    auto seconds = parseSeconds(text.substr(0, equals));
    if (!seconds.ok())
        return badValue("--battery-at", seconds.error());
    auto battery = parseBattery(text.substr(equals + 1));
    if (!battery.ok())
        return badValue("--battery-at", battery.error());
    return BatteryChange { seconds.value(), battery.value() };
}

}

// The app's display is drawn 200 points high by default, the add-on's at the height of 568.
platform::CGSize defaultScreenSize(ChargingDisplayBuild build)
{
    return build == ChargingDisplayBuild::App ? platform::CGSizeMake(320, 200) : platform::CGSizeMake(320, 568);
}

Parsed<RenderChargingOptions> parseRenderChargingOptions(std::span<const std::string> words)
{
    auto parsed = parseOptions(verb, words, specs);
    if (!parsed.ok())
        return ArgumentError { parsed.error() };
    const ParsedOptions& given = parsed.value();
    RenderChargingOptions options;

    auto buildText = given.value("--build");
    if (!buildText)
        return missing("--build app|addon");
    auto build = parseBuild(*buildText);
    if (!build.ok())
        return ArgumentError { build.error() };
    options.build = build.value();

    auto batteryText = given.value("--battery");
    if (!batteryText)
        return missing("--battery STATE:LEVEL");
    auto battery = parseBattery(*batteryText);
    if (!battery.ok())
        return badValue("--battery", battery.error());
    options.battery = battery.value();

    // Without the option the list is empty and the battery keeps its first value.
    for (const auto& text : given.values("--battery-at")) {
        auto change = parseBatteryChange(text);
        if (!change.ok())
            return ArgumentError { change.error() };
        options.changes.push_back(change.value());
    }
    // Changes may be given in any order but are passed on by time. The sort is stable, so two
    // changes at the same second keep their command-line order: times 4, 2.5, 4 become 2.5, then
    // the first 4, then the second.
    std::stable_sort(options.changes.begin(), options.changes.end(),
        [](const BatteryChange& a, const BatteryChange& b) { return a.atSeconds < b.atSeconds; });

    // The default depends on the build, so this has to follow the parsing of --build.
    options.size = defaultScreenSize(options.build);
    if (auto sizeText = given.value("--size")) {
        auto size = parseScreenSize(*sizeText);
        if (!size.ok())
            return badValue("--size", size.error());
        options.size = size.value();
    }

    // When absent, atSeconds keeps the default it has in the options type.
    if (auto atText = given.value("--at")) {
        auto seconds = parseSeconds(*atText);
        if (!seconds.ok())
            return badValue("--at", seconds.error());
        options.atSeconds = seconds.value();
    }

    auto out = given.value("--out");
    if (!out)
        return missing("--out FILE.png");
    // "--out=" passes the check above, since it was given, but names no file.
    if (out->empty())
        return badValue("--out", "needs a file name");
    options.out = *out;
    return options;
}

// A bad command line returns exitUsage before anything is loaded or drawn. Otherwise the status is
// the one the drawing returns.
int runRenderChargingCommand(std::span<const std::string> words, std::ostream&, std::ostream& err)
{
    auto options = parseRenderChargingOptions(words);
    if (!options.ok())
        return reportUsageError(err, options.error());
    return runRenderCharging(options.value());
}

}
