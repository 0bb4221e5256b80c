/*
 * Turns the words after `springboard` into a checked SpringBoardSimOptions and runs the simulation
 * with it. parseSpringBoardOptions() stops at the first problem and returns it as an
 * ArgumentError, which runSpringBoardCommand() reports as a usage error before anything is
 * simulated. The scripted lists are filled first and then sorted by time, and the end of the run
 * is settled last because its default and its lower limit both depend on every other scripted
 * moment.
 */
#include "SpringBoardCommand.h"

#include "ArgumentValues.h"
#include "CommandResult.h"
#include "SpringBoardSimulation.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>

namespace sim {

namespace {

constexpr std::string_view verb = "springboard";

// An option has to be listed here to be accepted, and the names must match the strings looked up
// in parseSpringBoardOptions(). Repeatable options are read with values(), switches with has() and
// the rest with value().
constexpr std::array<OptionSpec, 10> specs { {
    { "--root" },
    { "--battery" },
    { "--battery-at", OptionSpec::Count::Repeatable },
    { "--unlock-at" },
    { "--lock-at" },
    { "--until" },
    { "--screenshot-at", OptionSpec::Count::Repeatable },
    { "--passcode-locked", OptionSpec::Count::Switch },
    { "--battery-view-hidden", OptionSpec::Count::Switch },
    { "--no-launch", OptionSpec::Count::Switch },
} };

// Puts the verb and the option in front of the detail, as in `springboard: --root: needs a
// folder`.
ArgumentError badValue(std::string_view option, std::string_view detail)
{
    return { std::string(verb) + ": " + std::string(option) + ": " + std::string(detail) };
}

// Stream formatting leaves out trailing zeros, so 4.0 reads `4` in a message where std::to_string
// would give `4.000000`.
std::string secondsText(double seconds)
{
    std::ostringstream text;
    text << seconds;
    return text.str();
}

// "SECONDS=TEXT", split; `example` shows the expected form.
Parsed<std::pair<double, std::string>> parseTimed(std::string_view option, std::string_view text, std::string_view example)
{
    // The first '=' splits the text, so a file name may hold more of them: `2=a=b.png` gives 2 and
    // `a=b.png`. The part after it may be empty here; the callers judge it.
    auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return badValue(option, "expected " + std::string(example) + ", not '" + std::string(text) + "'");
    auto seconds = parseSeconds(text.substr(0, equals));
    if (!seconds.ok())
        return badValue(option, seconds.error());
    return std::pair { seconds.value(), std::string(text.substr(equals + 1)) };
}

// An option not given is a success holding an empty optional, which keeps it apart from one given
// with a malformed time, which is an error.
Parsed<std::optional<double>> parseOptionalSeconds(const ParsedOptions& given, std::string_view option)
{
    auto text = given.value(option);
    if (!text)
        return std::optional<double> {};
    auto seconds = parseSeconds(*text);
    if (!seconds.ok())
        return badValue(option, seconds.error());
    return std::optional<double>(seconds.value());
}

}

Parsed<SpringBoardSimOptions> parseSpringBoardOptions(std::span<const std::string> words)
{
    auto parsed = parseOptions(verb, words, specs);
    if (!parsed.ok())
        return ArgumentError { parsed.error() };
    const ParsedOptions& given = parsed.value();
    SpringBoardSimOptions options;
    options.passcodeLocked = given.has("--passcode-locked");
    options.batteryViewHidden = given.has("--battery-view-hidden");
    // The switch is negative and the field positive, so leaving the switch out means programs are
    // launched.
    options.launchApplications = !given.has("--no-launch");

    if (auto root = given.value("--root")) {
        if (root->empty())
            return badValue("--root", "needs a folder");
        options.root = *root;
    }
    // Without the option the default set in SpringBoardSimOptions stays.
    if (auto batteryText = given.value("--battery")) {
        auto battery = parseBattery(*batteryText);
        if (!battery.ok())
            return badValue("--battery", battery.error());
        options.battery = battery.value();
    }

    for (const auto& text : given.values("--battery-at")) {
        auto timed = parseTimed("--battery-at", text, "SECONDS=STATE:LEVEL, such as 2.5=charging:0.95");
        // An error from parseTimed() already names the verb and the option, so it is passed on
        // unchanged; one from parseBattery() below still needs badValue() around it.
        if (!timed.ok())
            return ArgumentError { timed.error() };
        auto battery = parseBattery(timed.value().second);
        if (!battery.ok())
            return badValue("--battery-at", battery.error());
        options.batteryChanges.push_back({ timed.value().first, battery.value() });
    }
    for (const auto& text : given.values("--screenshot-at")) {
        auto timed = parseTimed("--screenshot-at", text, "SECONDS=FILE.png, such as 2=lock.png");
        if (!timed.ok())
            return ArgumentError { timed.error() };
        if (timed.value().second.empty())
            return badValue("--screenshot-at", "needs a file name after '='");
        options.screenshots.push_back({ timed.value().first, timed.value().second });
    }
    // Only the time is compared. The sorts must be stable so that entries at the same moment keep
    // their order on the command line; of two battery changes at 2 s the one given later is then
    // applied last and wins.
    auto byTime = [](const auto& a, const auto& b) { return a.atSeconds < b.atSeconds; };
    std::stable_sort(options.batteryChanges.begin(), options.batteryChanges.end(), byTime);
    std::stable_sort(options.screenshots.begin(), options.screenshots.end(), byTime);

    auto unlockAt = parseOptionalSeconds(given, "--unlock-at");
    if (!unlockAt.ok())
        return ArgumentError { unlockAt.error() };
    options.unlockAt = unlockAt.value();
    auto lockAt = parseOptionalSeconds(given, "--lock-at");
    if (!lockAt.ok())
        return ArgumentError { lockAt.error() };
    options.lockAt = lockAt.value();

    // Starting from 0 covers a command line that scripts nothing, whose run then ends at 1 s by
    // default.
    double lastScripted = 0;
    for (const auto& change : options.batteryChanges)
        lastScripted = std::max(lastScripted, change.atSeconds);
    for (const auto& screenshot : options.screenshots)
        lastScripted = std::max(lastScripted, screenshot.atSeconds);
    lastScripted = std::max({ lastScripted, options.unlockAt.value_or(0), options.lockAt.value_or(0) });
    auto until = parseOptionalSeconds(given, "--until");
    if (!until.ok())
        return ArgumentError { until.error() };
    // With a battery change at 2.5 and an unlock at 4 the last moment is 4, so the run ends at 5
    // unless --until says otherwise. --until 4 is accepted, as the end may fall on the last
    // moment, and --until 3 is refused.
    options.untilSeconds = until.value().value_or(lastScripted + 1);
    if (options.untilSeconds < lastScripted)
        return badValue("--until", "ends the run before the last scripted moment, " + secondsText(lastScripted) + " s");
    return options;
}

int runSpringBoardCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err)
{
    auto options = parseSpringBoardOptions(words);
    if (!options.ok())
        return reportUsageError(err, options.error());
    return runSpringBoardSimulation(options.value(), out, err);
}

}
