/*
 * Checks the detail fields of a battery reading: status text, charge, voltage, temperature, cycle
 * count and current. Each test writes attributes into a temporary supply tree in the kernel's
 * micro units and tenths of a degree, reads the tree back and compares the converted whole
 * numbers. A value that cannot be converted is expected as an empty optional, not as zero. Where a
 * test writes to the same supply again, the second reading must follow the new contents.
 */
#include "TemporaryPowerSupplyTree.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform::power::testing {

TEST(BatteryDetails, ReadsChargeBatteryInKernelUnits)
{
    TemporaryPowerSupplyTree tree;
    // The values are picked to show rounding both ways: 2500400 µAh is 2500.4 and gives 2500,
    // 3000600 is 3000.6 and gives 3001, and a temp of 315 is 31.5 degrees and gives 32. A current
    // of 0 is a known value and must not turn into an unknown one.
    tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Not charging" }, { "charge_now", "2500400" }, { "charge_full", "3000600" },
                            { "charge_full_design", "3200000" }, { "voltage_now", "3850000" }, { "temp", "315" },
                            { "cycle_count", "120" }, { "current_now", "0" } });
    auto reading = tree.read();
    EXPECT_EQ(reading.status, "Not charging");
    EXPECT_EQ(reading.chargeMilliampHours, 2500);
    EXPECT_EQ(reading.fullMilliampHours, 3001);
    EXPECT_EQ(reading.designMilliampHours, 3200);
    EXPECT_EQ(reading.voltageMillivolts, 3850);
    EXPECT_EQ(reading.temperatureCelsius, 32);
    EXPECT_EQ(reading.cycleCount, 120);
    EXPECT_EQ(reading.currentMilliamps, 0);
}

TEST(BatteryDetails, ConvertsEnergyThroughTheDesignVoltageElseTheVoltageNow)
{
    TemporaryPowerSupplyTree tree;
    // Both voltages are present and differ, so the results show which one was used. 30000000 µWh
    // over 11100000 µV gives 2703 mAh, while the present voltage of 12000000 would give 2500. The
    // voltage shown is still voltage_now.
    tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "energy_now", "30000000" }, { "energy_full", "40000000" },
                            { "energy_full_design", "45000000" }, { "voltage_min_design", "11100000" }, { "voltage_now", "12000000" } });
    auto reading = tree.read();
    EXPECT_EQ(reading.chargeMilliampHours, 2703);
    EXPECT_EQ(reading.fullMilliampHours, 3604);
    EXPECT_EQ(reading.designMilliampHours, 4054);
    EXPECT_EQ(reading.voltageMillivolts, 12000);

    // With the design voltage gone from the rewritten uevent, voltage_now takes its place:
    // 40000000 / 12000000 * 1000 is 3333.3, so 3333.
    tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "energy_now", "30000000" }, { "energy_full", "40000000" },
                            { "energy_full_design", "45000000" }, { "voltage_now", "12000000" } });
    reading = tree.read();
    EXPECT_EQ(reading.chargeMilliampHours, 2500);
    EXPECT_EQ(reading.fullMilliampHours, 3333);
    EXPECT_EQ(reading.designMilliampHours, 3750);

    // A voltage of zero cannot be divided by, so the charge is unknown although the energy is
    // known.
    tree.uevent("BAT0", { { "type", "Battery" }, { "status", "Discharging" }, { "energy_now", "30000000" }, { "voltage_now", "0" } });
    EXPECT_EQ(tree.read().chargeMilliampHours, std::nullopt);
}

TEST(BatteryDetails, NormalisesCurrentSignAndRoundsTemperature)
{
    struct Case {
        const char* name;
        Attributes attributes;
        std::optional<int> currentMilliamps;
        std::optional<int> temperatureCelsius;
    };
    // Drivers disagree on the sign of the current, so the status decides it: positive while
    // charging, negative while discharging, and as written when full. Without current_now the
    // current is power over voltage: -11100000 µW at 11100000 µV is -1000 mA, which charging turns
    // into 1000. Temperatures round halves away from zero, so -52 gives -5, -55 gives -6 and 255
    // gives 26.
    const Case cases[] = {
        { "charging, driver writes negative", { { "status", "Charging" }, { "current_now", "-1200000" }, { "temp", "-52" } }, 1200, -5 },
        { "charging, driver writes positive", { { "status", "Charging" }, { "current_now", "1200000" }, { "temp", "-55" } }, 1200, -6 },
        { "discharging, driver writes positive", { { "status", "Discharging" }, { "current_now", "800000" }, { "temp", "255" } }, -800, 26 },
        { "discharging, driver writes negative", { { "status", "Discharging" }, { "current_now", "-800000" }, { "temp", "0" } }, -800, 0 },
        { "discharging, from power and voltage", { { "status", "Discharging" }, { "power_now", "12000000" }, { "voltage_now", "12000000" } }, -1000, std::nullopt },
        { "charging, from power and design voltage", { { "status", "Charging" }, { "power_now", "-11100000" }, { "voltage_min_design", "11100000" } }, 1000, std::nullopt },
        { "full keeps the driver's sign", { { "status", "Full" }, { "current_now", "-3000" } }, -3, std::nullopt },
        { "power without any voltage", { { "status", "Discharging" }, { "power_now", "12000000" } }, std::nullopt, std::nullopt },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh tree for each case keeps one case's files from answering for attributes the next
        // one leaves out.
        TemporaryPowerSupplyTree tree;
        tree.files("BAT0", { { "type", "Battery" } });
        tree.files("BAT0", testCase.attributes);
        auto reading = tree.read();
        EXPECT_EQ(reading.currentMilliamps, testCase.currentMilliamps);
        EXPECT_EQ(reading.temperatureCelsius, testCase.temperatureCelsius);
    }
}

TEST(BatteryDetails, ImpossibleOrHugeValuesAreUnknown)
{
    TemporaryPowerSupplyTree tree;
    // Each value is refused for a different reason. charge_full parses, but a thousandth of it is
    // 9000000000000000, far beyond an int; charge_full_design already fails to parse. A cycle
    // count of 0 is taken as unknown, unlike a current of 0. The good status must survive its bad
    // neighbours.
    tree.files("BAT0", { { "type", "Battery" }, { "status", "Charging" },
                           { "charge_now", "-5" }, // negative charge
                           { "charge_full", "9000000000000000000" }, // fits 64 bits, not an int of mAh
                           { "charge_full_design", "99999999999999999999" }, // past 64 bits
                           { "voltage_now", "-1" }, { "temp", "hot" }, { "cycle_count", "0" },
                           { "current_now", "9223372036854775807" } });
    auto reading = tree.read();
    EXPECT_EQ(reading.status, "Charging");
    EXPECT_EQ(reading.chargeMilliampHours, std::nullopt);
    EXPECT_EQ(reading.fullMilliampHours, std::nullopt);
    EXPECT_EQ(reading.designMilliampHours, std::nullopt);
    EXPECT_EQ(reading.voltageMillivolts, std::nullopt);
    EXPECT_EQ(reading.temperatureCelsius, std::nullopt);
    EXPECT_EQ(reading.cycleCount, std::nullopt);
    EXPECT_EQ(reading.currentMilliamps, std::nullopt);

    // The smallest int has no positive counterpart to flip to.
    tree.files("BAT0", { { "current_now", "-2147483648000" } });
    // The status file still says Charging, so the sign would have to flip. -2147483648000 µA is
    // -2147483648 mA, which fits an int, but 2147483648 does not.
    EXPECT_EQ(tree.read().currentMilliamps, std::nullopt);
}

TEST(BatteryDetails, ComeFromTheFirstBatteryThatTellsAnything)
{
    TemporaryPowerSupplyTree tree;
    // BAT2 is written before BAT1 and the two disagree on status and voltage, so the result shows
    // which one was taken: the first by name, not by creation. BAT0 comes earlier still but has
    // nothing beyond its type, so it is passed over.
    tree.uevent("BAT2", { { "type", "Battery" }, { "status", "Discharging" }, { "capacity", "10" }, { "voltage_now", "12000000" } });
    tree.uevent("BAT1", { { "type", "Battery" }, { "status", "Charging" }, { "capacity", "90" }, { "voltage_now", "11000000" } });
    tree.files("BAT0", { { "type", "Battery" } });
    auto reading = tree.read();
    EXPECT_EQ(reading.status, "Charging");
    EXPECT_EQ(reading.voltageMillivolts, 11000);
}

}
