/*
 * Turns a command line into one verb's run and an exit status. runSimulator() answers a request
 * for help first, then refuses an empty line, then walks the table from verbs() and hands the
 * words after the first matching row's own words to that row's function. That function's result
 * becomes the exit status. Help goes to `out`, while every refusal made here goes to `err` through
 * reportUsageError(). The usage text is printed from the same table that picks the verb, so a row
 * brings its help along.
 */
#include "SimulatorCommand.h"

#include "Arguments.h"
#include "BatteryCommand.h"
#include "CommandResult.h"
#include "RenderChargingCommand.h"
#include "SpringBoardCommand.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>
#include <vector>

namespace sim {

namespace {

// One row of the table. The views point at string literals, so they stay valid for the whole run.
struct Verb {
    // The leading words that select this row, matched in order and in full.
    std::vector<std::string_view> words;
    std::string_view usage;
    // Gets only the arguments after `words`: for `render charging --at 2` that is `--at 2`.
    int (*run)(std::span<const std::string>, std::ostream&, std::ostream&);
};

// The table is built on the first call and shared afterwards, so the references that callers loop
// over stay valid.
const std::vector<Verb>& verbs()
{
    static const std::vector<Verb> s_verbs {
        { { "battery" },
            "  quorvane-sim battery [--power-supply DIR]\n"
            "      Reads the power-supply tree once (default /sys/class/power_supply) and\n"
            "      prints state, level, status, charge_mAh, full_mAh, design_mAh,\n"
            "      voltage_mV, temperature_C, cycle_count and current_mA, one \"name: value\"\n"
            "      line each, \"unknown\" for what the tree does not tell.\n",
            runBatteryCommand },
        { { "render", "charging" },
            "  quorvane-sim render charging --build app|addon --battery STATE:LEVEL\n"
            "          [--battery-at SECONDS=STATE:LEVEL ...] [--size WxH] [--at SECONDS]\n"
            "          --out FILE.png\n"
            "      Draws the charging display of the app or the add-on at a moment of the\n"
            "      simulated clock into a PNG at the screen's scale. STATE is unknown,\n"
            "      unplugged, charging or full; LEVEL is 0 to 1, or -1 when unknown. Each\n"
            "      --battery-at changes the battery at that moment. --size is in points\n"
            "      (default 320x200 for app, 320x568 for addon); --at defaults to 0.\n",
            runRenderChargingCommand },
        { { "springboard" },
            "  quorvane-sim springboard [--root DIR] [--battery STATE:LEVEL]\n"
            "          [--battery-at SECONDS=STATE:LEVEL ...] [--passcode-locked]\n"
            "          [--battery-view-hidden] [--unlock-at SECONDS] [--lock-at SECONDS]\n"
            "          [--until SECONDS] [--screenshot-at SECONDS=FILE.png ...] [--no-launch]\n"
            "      Runs SpringBoard with its add-ons on the simulated clock in DIR, or in a\n"
            "      fresh copy of the build's device folder, locked at 0 s. The battery starts\n"
            "      as --battery (default unplugged:0.5) and changes at each --battery-at;\n"
            "      the lock screen goes at --unlock-at and comes back at --lock-at. Each\n"
            "      --screenshot-at draws the screen at that moment. Prints \"activate ID\"\n"
            "      for each app brought forward and \"launch ID\" for each program started\n"
            "      (none with --no-launch). Runs until --until, by default one second past\n"
            "      the last scripted moment.\n",
            runSpringBoardCommand },
    };
    return s_verbs;
}

void printUsage(std::ostream& out)
{
    out << "usage: quorvane-sim <command> [options]\n\ncommands:\n";
    for (const auto& verb : verbs())
        out << verb.usage;
    out << "  quorvane-sim --help\n"
           "      Shows this text.\n\n"
           "Exit status: 0 done, 1 the command failed, 2 the command line is wrong.\n";
}

// The length is checked first because std::equal reads one argument for each word: a lone `render`
// must fail here, before `charging` is compared with an argument that is not there.
bool startsWith(std::span<const std::string> arguments, const std::vector<std::string_view>& words)
{
    return arguments.size() >= words.size() && std::equal(words.begin(), words.end(), arguments.begin());
}

std::string joined(std::span<const std::string> words)
{
    std::string text;
    for (const auto& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

}

int runSimulator(std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    // Help is looked for before any verb, so a request recognised here never reaches a verb's own
    // parser.
    if (asksForHelp(arguments)) {
        printUsage(out);
        return exitSuccess;
    }
    // Must come before the lookup of the unknown command below, which reads arguments[0].
    if (arguments.empty())
        return reportUsageError(err, "no command given (see quorvane-sim --help)");
    for (const auto& verb : verbs()) {
        if (startsWith(arguments, verb.words))
            return verb.run(arguments.subspan(verb.words.size()), out, err);
    }
    // Name as much of the command as a verb's words would have covered.
    std::size_t known = 1;
    // `render foo bar` shares its first word with a two-word row, so the message names `render
    // foo`; `foo bar` shares none and is named `foo`. The minimum keeps a lone `render` at one
    // word, within what first() may take.
    for (const auto& verb : verbs()) {
        if (verb.words.size() > 1 && arguments[0] == verb.words[0])
            known = std::min(arguments.size(), verb.words.size());
    }
    return reportUsageError(err, "unknown command '" + joined(arguments.first(known)) + "' (see quorvane-sim --help)");
}

}
