#include "platform/power/SupplyFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform::power::testing {

TEST(SupplyFile, ParsesOnlyWholeNumbersThatFit)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        { "42\n", 42 },
        { "  -7 \n", -7 },
        { "9223372036854775807", INT64_MAX },
        { "9223372036854775808", std::nullopt },
        { "", std::nullopt },
        { "\n", std::nullopt },
        { "12abc", std::nullopt },
        { "4.5", std::nullopt },
        { "1 2", std::nullopt },
        { "Charging", std::nullopt },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        EXPECT_EQ(parseSupplyInteger(testCase.text), testCase.value);
    }
}

TEST(SupplyFile, FailedReadsGiveNothing)
{
    EXPECT_EQ(readSupplyFile("/nonexistent/power/uevent"), std::nullopt);
    EXPECT_EQ(readSupplyFile(std::filesystem::temp_directory_path().c_str()), std::nullopt);
}

}
