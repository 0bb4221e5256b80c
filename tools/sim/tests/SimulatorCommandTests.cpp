/*
 * Runs the built program and checks what a user meets at its outermost level: the help, the
 * refusal of wrong commands, and the handing on of good options. Each test goes through
 * runSimulatorProgram() and looks at the exit status and the two output streams separately. Help
 * belongs on standard output with status 0, a usage error on standard error with status 2.
 */
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sim {
namespace {

using testing::runSimulatorProgram;

TEST(SimulatorCommand, HelpShowsEveryVerbOnStandardOutput)
{
    // Asking one verb for help must still show both usage lines, in the long and the short
    // spelling.
    for (const auto& arguments : { std::vector<std::string> { "--help" }, std::vector<std::string> { "battery", "--help" },
             std::vector<std::string> { "render", "charging", "-h" } }) {
        SCOPED_TRACE(arguments.front());
        auto result = runSimulatorProgram(arguments);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_NE(result.out.find("quorvane-sim battery [--power-supply DIR]"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("quorvane-sim render charging --build app|addon --battery STATE:LEVEL"), std::string::npos);
        EXPECT_EQ(result.err, "");
    }
}

TEST(SimulatorCommand, RefusesAMissingOrUnknownCommandInOneLine)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* expectedError;
    };
    // `render` alone is unknown, and with a wrong second word both words are quoted. In the last
    // row the option parser's own message appears behind the program's name.
    const std::vector<Case> cases {
        { {}, "quorvane-sim: no command given (see quorvane-sim --help)\n" },
        { { "batery" }, "quorvane-sim: unknown command 'batery' (see quorvane-sim --help)\n" },
        { { "render" }, "quorvane-sim: unknown command 'render' (see quorvane-sim --help)\n" },
        { { "render", "lockscreen", "--out", "a.png" }, "quorvane-sim: unknown command 'render lockscreen' (see quorvane-sim --help)\n" },
        { { "render", "charging", "--size" }, "quorvane-sim: render charging: --size needs a value\n" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.expectedError);
        auto result = runSimulatorProgram(testCase.arguments);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.err, testCase.expectedError);
        EXPECT_EQ(result.out, "");
    }
}

TEST(SimulatorCommand, RenderChargingHandsCheckedOptionsToItsBody)
{
    // The process id keeps test processes that run at the same time out of each other's folders.
    auto folder = std::filesystem::temp_directory_path() / ("sim-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto result = runSimulatorProgram({ "render", "charging", "--build", "app", "--battery", "charging:0.95", "--out",
        (folder / "panel.png").string() });
    std::filesystem::remove_all(folder);
    // Whatever the body makes of them, the options were no usage error.
    EXPECT_NE(result.exitStatus, 2) << result.err;
    EXPECT_FALSE(result.err.starts_with("quorvane-sim: render charging:")) << result.err;
}

}
}
