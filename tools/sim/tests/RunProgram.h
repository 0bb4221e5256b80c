/*
 * The child's standard output comes back through a pipe and its standard error through a temporary
 * file, so the parent has just one stream to drain while the child runs. The pipe is read to its
 * end before the child is waited for; the other way round, a child that fills the pipe would block
 * for ever. The error file is read last and then removed.
 */
#pragma once

// Runs the built quorvane-sim with arguments and collects what it says.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace sim::testing {

struct ProgramResult {
    // Stays -1 when the child could not be started, and is also -1 when a signal ended it.
    int exitStatus { -1 };
    std::string out;
    std::string err;
};

inline ProgramResult runSimulatorProgram(const std::vector<std::string>& arguments)
{
    std::string errPattern = (std::filesystem::temp_directory_path() / "sim-stderr-XXXXXX").string();
    int errFile = ::mkstemp(errPattern.data());
    int pipeEnds[2];
    if (errFile < 0 || ::pipe(pipeEnds) != 0)
        return {};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFile, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    std::vector<std::string> words { QUORVANE_SIM_PROGRAM };
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, which must not change until the child has
    // been spawned.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    ProgramResult result;
    pid_t child = 0;
    int spawned = ::posix_spawn(&child, QUORVANE_SIM_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    ::close(errFile);
    // The parent's own write end has to be closed by now, or read() would never report the end.
    if (spawned == 0) {
        char buffer[4096];
        ssize_t count;
        while ((count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            result.out.append(buffer, static_cast<std::size_t>(count));
        int status = 0;
        ::waitpid(child, &status, 0);
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(pipeEnds[0]);
    std::ifstream errStream(errPattern);
    result.err.assign(std::istreambuf_iterator<char>(errStream), {});
    std::filesystem::remove(errPattern);
    return result;
}

}
