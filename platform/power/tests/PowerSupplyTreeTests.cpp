/*
 * Checks how a whole supply tree is reduced to one state and one level. Most of the work is in a
 * table: each case builds its own temporary tree with a small function, and a single test reads
 * that tree and compares the outcome. The remaining tests cover a tree without a battery, a reader
 * kept across changes, and the choice between a device folder's tree and the host's. A level of -1
 * stands for an unknown level throughout.
 */
#include "TemporaryPowerSupplyTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace platform::power::testing {

namespace {

// One row of the table. build fills an otherwise empty tree; state and level are what a reading of
// it must give, with level as a fraction from 0 to 1, or -1 when unknown.
struct TreeCase {
    const char* name;
    std::function<void(const TemporaryPowerSupplyTree&)> build;
    BatteryState state;
    float level;
};

// online is passed as text because it is more than a yes or no: one case below writes "2".
void adapter(const TemporaryPowerSupplyTree& tree, std::string_view name, std::string_view type, std::string_view online)
{
    tree.uevent(name, { { "type", type }, { "online", online } });
}

// Gives a level through capacity alone. Cases about energy or charge, or about missing keys, write
// their uevent themselves.
void battery(const TemporaryPowerSupplyTree& tree, std::string_view name, std::string_view status, std::string_view capacity)
{
    tree.uevent(name, { { "type", "Battery" }, { "status", status }, { "capacity", capacity } });
}

// The cases pin down an order of preference. A usable capacity beats the ratio of charge or
// energy, so 80 wins over 1 / 2, while a capacity of -5 is dropped in favour of 1000 / 4000.
// Levels are capped at 1. "Not charging" is full with an adapter online, otherwise unplugged. A
// status of Unknown is also settled by the adapter: offline means unplugged, online means full
// from 90 % up and charging below that, and with no adapter the state stays unknown.
const TreeCase treeCases[] = {
    { "energy-only battery",
        [](auto& tree) { tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "energy_now", "30000000" }, { "energy_full", "40000000" } }); },
        BatteryState::Unplugged, 0.75f },
    { "charge battery in single files, no uevent",
        [](auto& tree) { tree.files("BAT0", { { "type", "Battery" }, { "status", "Charging" }, { "charge_now", "1500000" }, { "charge_full", "3000000" } }); },
        BatteryState::Charging, 0.5f },
    { "capacity wins over the charge ratio",
        [](auto& tree) { tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "capacity", "80" }, { "charge_now", "1" }, { "charge_full", "2" } }); },
        BatteryState::Unplugged, 0.8f },
    { "keys the uevent lacks come from their files",
        [](auto& tree) {
            // The empty status must not be stored as a value, or it would hide the Charging in the
            // status file.
            tree.uevent("BAT0", { { "type", "Battery" }, { "status", "" } });
            tree.files("BAT0", { { "status", "Charging" }, { "capacity", "42" } });
        },
        BatteryState::Charging, 0.42f },
    { "uevent that is a folder falls back to the files",
        [](auto& tree) {
            // Writing a file below it makes uevent a folder. Opening a folder for reading works on
            // Linux but reading from it fails, so this exercises the failed read rather than the
            // failed open.
            tree.write("BAT0/uevent/stray", "");
            tree.files("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "capacity", "64" } });
        },
        BatteryState::Unplugged, 0.64f },
    { "status that is a FIFO reads as unknown instead of hanging",
        [](auto& tree) {
            // The FIFO made next has no writer, so a non-blocking read returns zero bytes at once,
            // and empty text counts as unknown. The capacity is still read, which leaves a known
            // level with an unknown state.
            tree.files("BAT0", { { "type", "Battery" }, { "capacity", "50" } });
            ::mkfifo((tree.supplyFolder() / "BAT0/status").c_str(), 0644);
        },
        BatteryState::Unknown, 0.5f },
    { "not charging with the adapter online is full",
        [](auto& tree) { battery(tree, "BAT0", "Not charging", "80"); adapter(tree, "AC", "Mains", "1"); },
        BatteryState::Full, 0.8f },
    { "not charging with the adapter offline is unplugged",
        [](auto& tree) { battery(tree, "BAT0", "Not charging", "80"); adapter(tree, "AC", "Mains", "0"); },
        BatteryState::Unplugged, 0.8f },
    { "not charging without an adapter is unplugged",
        [](auto& tree) { battery(tree, "BAT0", "Not charging", "80"); },
        BatteryState::Unplugged, 0.8f },
    { "no battery, only an adapter",
        [](auto& tree) { adapter(tree, "AC", "Mains", "1"); },
        BatteryState::Unknown, -1.0f },
    { "empty tree",
        [](auto&) {},
        BatteryState::Unknown, -1.0f },
    { "no tree at all",
        [](auto& tree) { std::filesystem::remove_all(tree.root() / "sys"); },
        BatteryState::Unknown, -1.0f },
    { "peripheral battery is ignored",
        [](auto& tree) {
            // Scope "Device" marks the battery of an attached peripheral. Its 30 % and its
            // Discharging must not mix with BAT0, hence a plain 0.9 and Charging.
            tree.uevent("hid-mouse-battery", { { "type", "Battery" }, { "scope", "Device" }, { "status", "Discharging" }, { "capacity", "30" } });
            battery(tree, "BAT0", "Charging", "90");
        },
        BatteryState::Charging, 0.9f },
    { "only a peripheral battery",
        [](auto& tree) { tree.uevent("hid-mouse-battery", { { "type", "Battery" }, { "scope", "Device" }, { "status", "Discharging" }, { "capacity", "30" } }); },
        BatteryState::Unknown, -1.0f },
    { "empty bay is ignored",
        [](auto& tree) {
            // present is 0, so the status and capacity written here do not count; averaging them
            // in would give 0.6 instead of 0.7.
            tree.uevent("BAT0", { { "type", "Battery" }, { "present", "0" }, { "status", "Discharging" }, { "capacity", "50" } });
            battery(tree, "BAT1", "Charging", "70");
        },
        BatteryState::Charging, 0.7f },
    { "two batteries: summed energy, any charging",
        [](auto& tree) {
            // Summing gives (45000000 + 5000000) / (60000000 + 20000000) = 0.625. The mean of the
            // capacities would be 0.5, so the case tells the two methods apart and shows that a
            // large battery weighs more. One charging battery is enough to make the whole
            // charging.
            tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "capacity", "75" }, { "energy_now", "45000000" }, { "energy_full", "60000000" } });
            tree.uevent("BAT1", { { "type", "Battery" }, { "status", "Charging" }, { "capacity", "25" }, { "energy_now", "5000000" }, { "energy_full", "20000000" } });
        },
        BatteryState::Charging, 0.625f },
    { "two batteries: summed charge",
        [](auto& tree) {
            // The same sum in µAh: 50000 / 80000 = 0.625. One full and one discharging battery
            // together are unplugged, because full needs them all to be full.
            tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Full" }, { "charge_now", "45000" }, { "charge_full", "60000" } });
            tree.uevent("BAT1", { { "type", "Battery" }, { "status", "Discharging" }, { "charge_now", "5000" }, { "charge_full", "20000" } });
        },
        BatteryState::Unplugged, 0.625f },
    { "two batteries in different units: mean of capacities, all full",
        [](auto& tree) {
            // Energy on one side and charge on the other cannot be added up, so the level falls
            // back to (75 + 25) / 2 = 50 %.
            tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Full" }, { "capacity", "75" }, { "energy_now", "45000000" }, { "energy_full", "60000000" } });
            tree.uevent("BAT1", { { "type", "Battery" }, { "status", "Full" }, { "capacity", "25" }, { "charge_now", "5000" }, { "charge_full", "20000" } });
        },
        BatteryState::Full, 0.5f },
    { "battery that vanished disturbs nothing",
        [](auto& tree) {
            // Only the type is left of BAT0, with neither status nor level. Counted as a battery
            // of unknown status with the adapter offline, it would spoil the Full of BAT1.
            tree.files("BAT0", { { "type", "Battery" } });
            battery(tree, "BAT1", "Full", "100");
            adapter(tree, "AC", "Mains", "0");
        },
        BatteryState::Full, 1.0f },
    { "dangling supply link is ignored",
        [](auto& tree) {
            // The link's target does not exist, so none of its attributes can be opened.
            std::filesystem::create_directory_symlink(tree.root() / "gone", tree.supplyFolder() / "BAT9");
            battery(tree, "BAT0", "Discharging", "33");
        },
        BatteryState::Unplugged, 0.33f },
    { "garbage values are unknown, not zero",
        [](auto& tree) {
            // "abc" holds no number and "12x" has text after its number. Both must be refused
            // whole; taking the leading 12 would invent a charge.
            tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "capacity", "abc" }, { "charge_now", "12x" } });
            // These reach the parser through single files: the empty one is unknown before
            // parsing, "-" has no digits and "4.5" stops at the point. The state still comes from
            // the good status.
            tree.files("BAT0", { { "charge_full", "" }, { "energy_now", "-" }, { "energy_full", "4.5" } });
        },
        BatteryState::Unplugged, -1.0f },
    { "capacity over 100 is full charge",
        [](auto& tree) { battery(tree, "BAT0", "Charging", "150"); },
        BatteryState::Charging, 1.0f },
    { "negative capacity falls back to the ratio",
        [](auto& tree) { tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Charging" }, { "capacity", "-5" }, { "charge_now", "1000" }, { "charge_full", "4000" } }); },
        BatteryState::Charging, 0.25f },
    { "capacity past 64 bits is unknown",
        [](auto& tree) { battery(tree, "BAT0", "Charging", "99999999999999999999"); },
        BatteryState::Charging, -1.0f },
    { "charge above full is full charge",
        [](auto& tree) { tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Full" }, { "charge_now", "5000" }, { "charge_full", "4000" } }); },
        BatteryState::Full, 1.0f },
    { "charge full of zero is unknown",
        [](auto& tree) { tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Full" }, { "charge_now", "0" }, { "charge_full", "0" } }); },
        BatteryState::Full, -1.0f },
    { "status Unknown, adapter online, 95 %: full",
        [](auto& tree) { battery(tree, "BAT0", "Unknown", "95"); adapter(tree, "AC", "Mains", "1"); },
        BatteryState::Full, 0.95f },
    { "status Unknown, adapter online, exactly 90 %: full",
        [](auto& tree) { battery(tree, "BAT0", "Unknown", "90"); adapter(tree, "AC", "Mains", "1"); },
        BatteryState::Full, 0.9f },
    { "status Unknown, adapter online, 50 %: charging",
        [](auto& tree) { battery(tree, "BAT0", "Unknown", "50"); adapter(tree, "AC", "Mains", "1"); },
        BatteryState::Charging, 0.5f },
    { "status Unknown, adapter offline: unplugged",
        [](auto& tree) { battery(tree, "BAT0", "Unknown", "50"); adapter(tree, "AC", "Mains", "0"); },
        BatteryState::Unplugged, 0.5f },
    { "status Unknown, no adapter: unknown",
        [](auto& tree) { battery(tree, "BAT0", "Unknown", "50"); },
        BatteryState::Unknown, 0.5f },
    { "no status, USB-C adapter online among offline ones: charging",
        [](auto& tree) {
            // Without a status key the adapters decide, as they do for the status Unknown.
            tree.uevent("BAT0", { { "type", "Battery" }, { "capacity", "50" } });
            adapter(tree, "AC", "Mains", "0");
            // An online value of 2 counts as online just as 1 does, and one online adapter
            // outweighs the offline ones around it.
            adapter(tree, "ucsi-source-psy-1", "USB_C", "2");
            adapter(tree, "usb", "USB", "0");
        },
        BatteryState::Charging, 0.5f },
    { "no status and no level with the adapter online: unknown",
        [](auto& tree) {
            // With the adapter online, the level is what separates full from charging. There is
            // none here, so neither may be claimed.
            tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Unknown" } });
            adapter(tree, "AC", "Mains", "1");
        },
        BatteryState::Unknown, -1.0f },
};

}

// Runs the table with a new tree per case, so no supply carries over. The trace names the failing
// case, and the levels are compared with a tolerance because they are float fractions.
TEST(PowerSupplyTree, ReadsLevelAndStateFromEachKindOfTree)
{
    for (const auto& testCase : treeCases) {
        SCOPED_TRACE(testCase.name);
        TemporaryPowerSupplyTree tree;
        testCase.build(tree);
        auto reading = tree.read();
        EXPECT_EQ(reading.state, testCase.state);
        EXPECT_FLOAT_EQ(reading.level, testCase.level);
    }
}

TEST(PowerSupplyTree, NoBatteryReadsAsTheSimulatorDoes)
{
    TemporaryPowerSupplyTree tree;
    // The online adapter must leave no mark: without a battery the reading equals a default one in
    // all that its comparison covers.
    adapter(tree, "AC", "Mains", "1");
    EXPECT_EQ(tree.read(), BatteryReading {});
}

TEST(PowerSupplyTree, FollowsChangesBetweenReads)
{
    TemporaryPowerSupplyTree tree;
    // The reader is made before the battery exists and is used for both reads, so it has to look
    // for supplies and load their values anew each time. Attributes kept from the first read would
    // still say 40.
    auto reader = tree.tree();
    battery(tree, "BAT0", "Discharging", "40");
    EXPECT_FLOAT_EQ(reader.read().level, 0.4f);
    battery(tree, "BAT0", "Charging", "41");
    auto reading = reader.read();
    EXPECT_EQ(reading.state, BatteryState::Charging);
    EXPECT_FLOAT_EQ(reading.level, 0.41f);
}

TEST(PowerSupplyTree, UsesTheDeviceFoldersTreeOnlyWhenItHasOne)
{
    TemporaryPowerSupplyTree tree;
    EXPECT_EQ(PowerSupplyTree::forDeviceRoot(tree.root()).supplyFolder(), tree.supplyFolder());
    EXPECT_FALSE(PowerSupplyTree::forDeviceRoot(tree.root()).isHostTree());

    // This folder exists but has no supply tree inside, which is what sends the lookup to the
    // host. Only the path and the flag are compared, so the result does not depend on the
    // machine's own batteries.
    auto bare = tree.root() / "bare-device";
    std::filesystem::create_directories(bare);
    auto fallback = PowerSupplyTree::forDeviceRoot(bare);
    EXPECT_EQ(fallback.supplyFolder(), std::filesystem::path("/sys/class/power_supply"));
    EXPECT_TRUE(fallback.isHostTree());
}

}
