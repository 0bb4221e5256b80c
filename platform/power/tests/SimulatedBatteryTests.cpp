#include "platform/power/SimulatedBattery.h"

#include "TemporaryPowerSupplyTree.h"

#include <gtest/gtest.h>

namespace platform::power::testing {

TEST(SimulatedBattery, ReadsBackAsWritten)
{
    struct Case {
        const char* text;
        BatteryState state;
        float level;
    } cases[] = {
        { "charging:0.95", BatteryState::Charging, 0.95f },
        { "charging:0.3", BatteryState::Charging, 0.3f },
        { "unplugged:0.5", BatteryState::Unplugged, 0.5f },
        { "full:1", BatteryState::Full, 1.0f },
        { "unknown:0.2", BatteryState::Unknown, 0.2f },
        { "charging:-1", BatteryState::Charging, -1.0f },
        { "unplugged:0", BatteryState::Unplugged, 0.0f },
    };
    TemporaryPowerSupplyTree device;
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = parseSimulatedBattery(c.text);
        ASSERT_TRUE(value);
        writeSimulatedBattery(device.root(), *value);
        auto reading = device.tree().read();
        EXPECT_EQ(reading.state, c.state);
        EXPECT_EQ(reading.level, c.level);
    }
}

TEST(SimulatedBattery, RejectsMalformedValues)
{
    for (const char* text : { "charging", "charging:", "charging:1.5", "charging:-0.5", "plugged:0.5", ":0.5", "full:1x", "full:nan" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseSimulatedBattery(text));
    }
}

}
