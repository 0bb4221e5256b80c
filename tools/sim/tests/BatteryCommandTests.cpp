/*
 * Checks the `battery` command from the outside: each test lays out a power-supply tree in a
 * temporary folder, runs the simulator on it and compares the exit status and what was printed.
 * SupplyFolder writes the tree and removes it again, so the results do not depend on the battery
 * of the machine running the tests. Readings are compared on standard output, refusals on standard
 * error together with status 2.
 */
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

using testing::runSimulatorProgram;

using Attributes = std::vector<std::pair<std::string, std::string>>;

// One folder of the tree. Attribute names are given in lower case without the prefix;
// SupplyFolder::add() makes the uevent keys from them.
struct Supply {
    std::string name;
    Attributes attributes;
};

// A power-supply folder of its own for each test, laid out as the kernel
// lays out /sys/class/power_supply: one folder per supply with its uevent.
class SupplyFolder {
public:
    SupplyFolder()
    {
        // mkdtemp replaces the six X's in place, so it needs a writable string of our own; the
        // name it leaves there is unique, which lets tests run side by side.
        std::string pattern = (std::filesystem::temp_directory_path() / "sim-supply-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~SupplyFolder()
    {
        // Errors are dropped because a destructor must not throw; at worst a temporary folder
        // stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // Not copyable, since the destructor of one copy would delete the folder the other still uses.
    SupplyFolder(const SupplyFolder&) = delete;
    SupplyFolder& operator=(const SupplyFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

    void add(const Supply& supply) const
    {
        std::filesystem::create_directories(m_path / supply.name);
        // The name line comes first, then one line for each attribute in the order given: `temp`
        // with `305` becomes `POWER_SUPPLY_TEMP=305`.
        std::string uevent = "POWER_SUPPLY_NAME=" + supply.name + "\n";
        for (const auto& [name, value] : supply.attributes) {
            std::string key = name;
            // The cast to unsigned char is needed because std::toupper is undefined for negative
            // values other than EOF, and plain char may be signed.
            for (auto& character : key)
                character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
            uevent += "POWER_SUPPLY_" + key + "=" + value + "\n";
        }
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the simulator reads it.
        std::ofstream(m_path / supply.name / "uevent") << uevent;
    }

private:
    std::filesystem::path m_path;
};

// `name` only labels a failure. `expected` is the whole output, so a change in the order, the
// wording or the rounding of any line shows up.
struct TreeCase {
    const char* name;
    std::vector<Supply> supplies;
    const char* expected;
};

// The kernel counts in millionths, and temperature in tenths of a degree: 305 is 30.5 and prints
// as 31. In the laptop case energy becomes charge through the design voltage, 38.46 Wh / 11.4 V =
// 3374 mAh, while the current uses the present voltage, 8.912 W / 12.195 V = 731 mA, negative
// because the battery is discharging. A cycle count of 0 means not counted and prints as unknown,
// but a current of 0 is a real reading and prints as 0. A full battery on mains is `full` even
// when its status says `Not charging`.
const std::vector<TreeCase> treeCases {
    { "charging phone-like battery counted in charge, driver's current sign flipped",
        { { "AC", { { "type", "Mains" }, { "online", "1" } } },
            { "BAT0",
                { { "type", "Battery" }, { "status", "Charging" }, { "present", "1" }, { "charge_now", "2500000" },
                    { "charge_full", "5000000" }, { "charge_full_design", "5200000" }, { "voltage_now", "12000000" },
                    { "temp", "305" }, { "cycle_count", "42" }, { "current_now", "-1500000" } } } },
        "state: charging\n"
        "level: 0.500000\n"
        "status: Charging\n"
        "charge_mAh: 2500\n"
        "full_mAh: 5000\n"
        "design_mAh: 5200\n"
        "voltage_mV: 12000\n"
        "temperature_C: 31\n"
        "cycle_count: 42\n"
        "current_mA: 1500\n" },
    { "discharging laptop battery counted in energy, no temperature, uncounted cycles",
        { { "AC", { { "type", "Mains" }, { "online", "0" } } },
            { "BAT0",
                { { "type", "Battery" }, { "status", "Discharging" }, { "present", "1" }, { "capacity", "75" },
                    { "energy_now", "38460000" }, { "energy_full", "51280000" }, { "energy_full_design", "57000000" },
                    { "voltage_min_design", "11400000" }, { "voltage_now", "12195000" }, { "power_now", "8912000" },
                    { "cycle_count", "0" } } } },
        "state: unplugged\n"
        "level: 0.750000\n"
        "status: Discharging\n"
        "charge_mAh: 3374\n"
        "full_mAh: 4498\n"
        "design_mAh: 5000\n"
        "voltage_mV: 12195\n"
        "temperature_C: unknown\n"
        "cycle_count: unknown\n"
        "current_mA: -731\n" },
    { "topped up on mains: the status text is printed as the battery gives it",
        { { "AC", { { "type", "Mains" }, { "online", "1" } } },
            { "BAT0",
                { { "type", "Battery" }, { "status", "Not charging" }, { "capacity", "100" }, { "current_now", "0" } } } },
        "state: full\n"
        "level: 1.000000\n"
        "status: Not charging\n"
        "charge_mAh: unknown\n"
        "full_mAh: unknown\n"
        "design_mAh: unknown\n"
        "voltage_mV: unknown\n"
        "temperature_C: unknown\n"
        "cycle_count: unknown\n"
        "current_mA: 0\n" },
    { "no battery at all",
        {},
        "state: unknown\n"
        "level: -1.000000\n"
        "status: unknown\n"
        "charge_mAh: unknown\n"
        "full_mAh: unknown\n"
        "design_mAh: unknown\n"
        "voltage_mV: unknown\n"
        "temperature_C: unknown\n"
        "cycle_count: unknown\n"
        "current_mA: unknown\n" },
};

TEST(BatteryCommand, PrintsEveryFactOfTheTreeInOrder)
{
    for (const auto& treeCase : treeCases) {
        SCOPED_TRACE(treeCase.name);
        // Made anew in each round, so no supply of an earlier case is left in the tree.
        SupplyFolder folder;
        for (const auto& supply : treeCase.supplies)
            folder.add(supply);
        auto result = runSimulatorProgram({ "battery", "--power-supply", folder.path().string() });
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, treeCase.expected);
        // Facts the tree does not tell are no error: even the case without a battery succeeds with
        // nothing on standard error.
        EXPECT_EQ(result.err, "");
    }
}

// The other tests pass the folder as a separate word; here option and value share one. Only the
// first three lines are compared, as they are enough to show that this folder was read.
TEST(BatteryCommand, TakesTheFolderAlsoAfterAnEqualsSign)
{
    SupplyFolder folder;
    folder.add({ "BAT1", { { "type", "Battery" }, { "status", "Full" }, { "capacity", "100" } } });
    auto result = runSimulatorProgram({ "battery", "--power-supply=" + folder.path().string() });
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.out.starts_with("state: full\nlevel: 1.000000\nstatus: Full\n")) << result.out;
}

// Covers both kinds of refusal, a path that is not a folder and words the parser does not accept.
// Both count as a wrong command line and so give status 2, not 1.
TEST(BatteryCommand, RefusesAMissingFolderOrABadCommandLineInOneLine)
{
    SupplyFolder folder;
    // A path that exists but is a plain file must get the same message as one that is absent.
    std::ofstream(folder.path() / "plain-file") << "not a folder\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string expectedError;
    };
    // Built inside the test because the first two messages contain the path of this run's
    // temporary folder. The repeated option is refused even though both values are the same.
    const std::vector<Case> cases {
        { { "battery", "--power-supply", (folder.path() / "absent").string() },
            "quorvane-sim: battery: no power-supply folder at '" + (folder.path() / "absent").string() + "'\n" },
        { { "battery", "--power-supply", (folder.path() / "plain-file").string() },
            "quorvane-sim: battery: no power-supply folder at '" + (folder.path() / "plain-file").string() + "'\n" },
        { { "battery", "--power-supply" }, "quorvane-sim: battery: --power-supply needs a value\n" },
        { { "battery", "--supply", "/tmp" }, "quorvane-sim: battery: unknown option --supply\n" },
        { { "battery", "now" }, "quorvane-sim: battery: unexpected argument 'now'\n" },
        { { "battery", "--power-supply", "/tmp", "--power-supply", "/tmp" },
            "quorvane-sim: battery: --power-supply is given more than once\n" },
    };
    for (const auto& testCase : cases) {
        // The cases have no name, so the expected message, different in each, marks the one that
        // failed.
        SCOPED_TRACE(testCase.expectedError);
        auto result = runSimulatorProgram(testCase.arguments);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.err, testCase.expectedError);
        // Nothing may reach standard output on a refusal, so that a script reading it never takes
        // part of an answer for a result.
        EXPECT_EQ(result.out, "");
    }
}

}
}
