// The SpringBoard program itself, run in a device folder as on the device.
#include "TestAddonRecord.h"

#include "platform/substrate/SubstrateLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform::testing {

TEST(SpringBoardProgram, RunsInItsWorkingDirectoryUntilAskedToEnd)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "springboard-program-XXXXXX").string();
    std::filesystem::path root = ::mkdtemp(pattern.data());
    auto addons = substrateLibraryFolder(root);
    std::filesystem::create_directories(addons);
    std::filesystem::copy_file(SPRINGBOARD_TEST_ADDON, addons / "TestAddon.dylib");

    // The add-on writes its file by a relative path at the first layout
    // pass, so the file appears in the device folder only if that is the
    // working directory and the lock screen came up.
    std::string readyVariable = std::string(testAddonReadyFileVariable) + "=ready.txt";
    std::vector<std::string> variables { readyVariable };
    for (char** entry = environ; *entry; ++entry)
        variables.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = SPRINGBOARD_PROGRAM;
    std::vector<char*> argv { program.data(), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, root.c_str());
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    // A real process on the real clock: wait, boundedly, for it to come up.
    for (int tries = 0; tries < 1000 && !std::filesystem::exists(root / "ready.txt"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(root / "ready.txt"));

    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal instead of stopping its run loop";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::remove_all(root);
}

}
