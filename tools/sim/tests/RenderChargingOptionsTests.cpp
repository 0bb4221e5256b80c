/*
 * Checks how the words that follow `render charging` on the command line turn into options,
 * without starting the program or drawing a picture. Every test sends a word list through parse(),
 * asks the result's ok() first, and then reads either value() or error(). The first test covers
 * what is filled in when options are left out, the second a command line that uses every option,
 * and the third the exact text of each refusal. No state is shared between the tests.
 */
#include "RenderChargingCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sim {
namespace {

using platform::CGSizeMake;
using platform::power::BatteryState;
using platform::power::SimulatedBatteryValue;

// Levels are compared exactly, with no tolerance, so the parsed level must be the same float as
// the literal, such as 0.95f. The operator stands in this file's namespace and not beside
// SimulatedBatteryValue, where the templates behind EXPECT_EQ would look for it. That is why the
// tests write the comparison out inside EXPECT_TRUE.
bool operator==(const SimulatedBatteryValue& a, const SimulatedBatteryValue& b)
{
    return a.state == b.state && a.level == b.level;
}

// Takes the words by value so that a test can pass a braced list directly, while the parser still
// gets a named vector that lives for the whole call.
Parsed<RenderChargingOptions> parse(std::vector<std::string> words)
{
    return parseRenderChargingOptions(words);
}

TEST(RenderChargingOptions, FillsTheBuildsDefaultsWhenOnlyTheRequiredOptionsAreGiven)
{
    struct Case {
        const char* build;
        ChargingDisplayBuild expectedBuild;
        platform::CGSize expectedSize;
    };
    for (const auto& testCase : { Case { "app", ChargingDisplayBuild::App, CGSizeMake(320, 200) },
             Case { "addon", ChargingDisplayBuild::Addon, CGSizeMake(320, 568) } }) {
        // Both builds run through the same checks, so the trace is what tells a reader which one
        // failed.
        SCOPED_TRACE(testCase.build);
        // Only --build, --battery and --out are given. The size, the moment and the list of
        // changes checked below therefore come from defaults.
        auto options = parse({ "--build", testCase.build, "--battery", "charging:0.95", "--out", "screen.png" });
        ASSERT_TRUE(options.ok()) << options.error();
        EXPECT_EQ(options.value().build, testCase.expectedBuild);
        // The default size hangs on the build: 320 by 200 points for app, 320 by 568 for addon.
        EXPECT_EQ(options.value().size, testCase.expectedSize);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument in two.
        EXPECT_TRUE((options.value().battery == SimulatedBatteryValue { BatteryState::Charging, 0.95f }));
        EXPECT_TRUE(options.value().changes.empty());
        EXPECT_EQ(options.value().atSeconds, 0);
        EXPECT_EQ(options.value().out, "screen.png");
    }
}

TEST(RenderChargingOptions, TakesEveryOptionInAnyOrderAndPutsBatteryChangesInTimeOrder)
{
    // Mixes the two spellings, `--at 2.5` and `--out=later.png`. In
    // `--battery-at=1.5=unplugged:0.2` the option's name ends at the first equals sign, and the
    // second one parts the seconds, 1.5, from the battery value, so the parser must not split at
    // the last one.
    auto options = parse({ "--out=later.png", "--battery-at", "5=full:1", "--at", "2.5", "--size", "640x960",
        "--battery-at=1.5=unplugged:0.2", "--battery", "unknown:-1", "--build", "addon", "--battery-at", "1.5=charging:0" });
    ASSERT_TRUE(options.ok()) << options.error();
    const auto& value = options.value();
    EXPECT_EQ(value.build, ChargingDisplayBuild::Addon);
    EXPECT_TRUE((value.battery == SimulatedBatteryValue { BatteryState::Unknown, -1 }));
    // This has to be an ASSERT, because the lines below index three elements.
    ASSERT_EQ(value.changes.size(), 3u);
    // Two changes at one moment keep the order given, so the later one wins.
    EXPECT_EQ(value.changes[0].atSeconds, 1.5);
    // The changes were given as 5, 1.5 unplugged, 1.5 charging and must come out as 1.5 unplugged,
    // 1.5 charging, 5. A sort that does not keep equal moments in their given order could swap the
    // first two.
    EXPECT_TRUE((value.changes[0].battery == SimulatedBatteryValue { BatteryState::Unplugged, 0.2f }));
    EXPECT_EQ(value.changes[1].atSeconds, 1.5);
    EXPECT_TRUE((value.changes[1].battery == SimulatedBatteryValue { BatteryState::Charging, 0 }));
    EXPECT_EQ(value.changes[2].atSeconds, 5);
    EXPECT_TRUE((value.changes[2].battery == SimulatedBatteryValue { BatteryState::Full, 1 }));
    EXPECT_EQ(value.size, CGSizeMake(640, 960));
    // The change at 5 s is later than this moment, yet it stays in the list: parsing neither drops
    // it nor moves the moment.
    EXPECT_EQ(value.atSeconds, 2.5);
    EXPECT_EQ(value.out, "later.png");
}

TEST(RenderChargingOptions, RefusesABadCommandLineWithOneLineNamingWhatIsWrong)
{
    struct Case {
        std::vector<std::string> words;
        const char* expectedError;
    };
    // Each row is wrong in one way only, so the expected text does not depend on which check runs
    // first. Some neighbours differ on purpose: `--out=` has an empty value, while a final `--out`
    // has none. `--build` followed by `--battery` also lacks its value, but `-1=unplugged:0.5` is
    // taken as a value and refused for its seconds. A size of `320.5x568` fails on its form,
    // whereas `0x568` has the right form and fails the range of 1 to 4096.
    const std::vector<Case> cases {
        { { "--battery", "charging:0.5", "--out", "a.png" }, "render charging: missing --build app|addon" },
        { { "--build", "app", "--out", "a.png" }, "render charging: missing --battery STATE:LEVEL" },
        { { "--build", "app", "--battery", "full:1" }, "render charging: missing --out FILE.png" },
        { { "--build", "app", "--battery", "full:1", "--out=" }, "render charging: --out: needs a file name" },
        { { "--build", "ipad", "--battery", "full:1", "--out", "a.png" },
            "render charging: --build: expected app or addon, not 'ipad'" },
        { { "--build", "app", "--battery", "charing:0.5", "--out", "a.png" },
            "render charging: --battery: unknown battery state 'charing' (unknown, unplugged, charging or full)" },
        { { "--build", "app", "--battery", "charging", "--out", "a.png" },
            "render charging: --battery: expected STATE:LEVEL, such as charging:0.95, not 'charging'" },
        { { "--build", "app", "--battery", "charging:1.5", "--out", "a.png" },
            "render charging: --battery: battery level '1.5' is out of range (0 to 1, or -1 when unknown)" },
        { { "--build", "app", "--battery", "charging:-0.5", "--out", "a.png" },
            "render charging: --battery: battery level '-0.5' is out of range (0 to 1, or -1 when unknown)" },
        { { "--build", "app", "--battery", "charging:nan", "--out", "a.png" },
            "render charging: --battery: battery level 'nan' is not a number" },
        { { "--build", "app", "--battery", "charging:0.5x", "--out", "a.png" },
            "render charging: --battery: battery level '0.5x' is not a number" },
        { { "--build", "app", "--battery", "full:1", "--battery-at", "unplugged:0.5", "--out", "a.png" },
            "render charging: --battery-at: expected SECONDS=STATE:LEVEL, such as 2.5=unplugged:0.95, not 'unplugged:0.5'" },
        { { "--build", "app", "--battery", "full:1", "--battery-at", "-1=unplugged:0.5", "--out", "a.png" },
            "render charging: --battery-at: expected seconds, 0 or more, not '-1'" },
        { { "--build", "app", "--battery", "full:1", "--battery-at", "2=full:2", "--out", "a.png" },
            "render charging: --battery-at: battery level '2' is out of range (0 to 1, or -1 when unknown)" },
        { { "--build", "app", "--battery", "full:1", "--size", "320", "--out", "a.png" },
            "render charging: --size: expected WxH in points, such as 320x568, not '320'" },
        { { "--build", "app", "--battery", "full:1", "--size", "320x568x2", "--out", "a.png" },
            "render charging: --size: expected WxH in points, such as 320x568, not '320x568x2'" },
        { { "--build", "app", "--battery", "full:1", "--size", "320.5x568", "--out", "a.png" },
            "render charging: --size: expected WxH in points, such as 320x568, not '320.5x568'" },
        { { "--build", "app", "--battery", "full:1", "--size", "0x568", "--out", "a.png" },
            "render charging: --size: each side must be 1 to 4096 points, not '0x568'" },
        { { "--build", "app", "--battery", "full:1", "--size", "320x100000", "--out", "a.png" },
            "render charging: --size: each side must be 1 to 4096 points, not '320x100000'" },
        { { "--build", "app", "--battery", "full:1", "--at", "soon", "--out", "a.png" },
            "render charging: --at: expected seconds, 0 or more, not 'soon'" },
        { { "--build", "app", "--battery", "full:1", "--at", "inf", "--out", "a.png" },
            "render charging: --at: expected seconds, 0 or more, not 'inf'" },
        { { "--build", "app", "--battery", "full:1", "--out", "a.png", "--scale", "3" },
            "render charging: unknown option --scale" },
        { { "--build", "app", "--battery", "full:1", "--out", "a.png", "extra" },
            "render charging: unexpected argument 'extra'" },
        { { "--build", "app", "--battery", "full:1", "--out" }, "render charging: --out needs a value" },
        { { "--build", "--battery", "full:1", "--out", "a.png" }, "render charging: --build needs a value" },
        { { "--build", "app", "--build", "addon", "--battery", "full:1", "--out", "a.png" },
            "render charging: --build is given more than once" },
    };
    for (const auto& testCase : cases) {
        // The expected errors all differ, so this text is enough to find the failing row.
        SCOPED_TRACE(testCase.expectedError);
        auto options = parse(testCase.words);
        // A row that is wrongly accepted ends the whole test here, since there would be no error
        // to compare; the rows after it are not tried.
        ASSERT_FALSE(options.ok());
        EXPECT_EQ(options.error(), testCase.expectedError);
    }
}

}
}
