/*
 * Starts a program with posix_spawn and owns the resulting process id. spawn() prepares the
 * arguments, environment, working directory and signal mask, then wraps the new pid in an object;
 * isRunning() polls that pid and terminate() ends it, both through waitpid. A pid of -1 means that
 * nothing is owned: a moved-from object and one whose child is gone both hold it, and neither
 * sends a signal.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

namespace platform {

namespace {

constexpr std::string_view deviceRootVariable = "QUORVANE_DEVICE_ROOT=";

std::vector<std::string> childEnvironment(const std::filesystem::path& deviceRoot)
{
    std::vector<std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        // The compared prefix includes the equals sign, so a variable whose name merely begins the
        // same way is kept.
        if (std::string_view(*entry).substr(0, deviceRootVariable.size()) != deviceRootVariable)
            variables.emplace_back(*entry);
    }
    variables.push_back(std::string(deviceRootVariable) + deviceRoot.string());
    return variables;
}

}

std::variant<ChildProcess, int> ChildProcess::spawn(const std::filesystem::path& executable, const std::filesystem::path& deviceRoot)
{
    std::string program = executable.string();
    std::vector<char*> argv { program.data(), nullptr };
    auto variables = childEnvironment(deviceRoot);
    // These pointers lead into the strings of `variables`, which must stay alive and unchanged
    // until posix_spawn returns.
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, deviceRoot.c_str());
    // SpringBoard may block signals it waits for; an app starts with none blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of setting errno.
    if (error)
        return error;
    return ChildProcess(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_pid(std::exchange(other.m_pid, -1))
{
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept
{
    if (this != &other) {
        // A child already held is ended first; overwriting its pid would leave it running without
        // an owner.
        terminate();
        m_pid = std::exchange(other.m_pid, -1);
    }
    return *this;
}

ChildProcess::~ChildProcess()
{
    terminate();
}

bool ChildProcess::isRunning()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    pid_t result = waitpid(m_pid, &status, WNOHANG);
    if (result == 0)
        return true;
    // Ended now, or already reaped by someone else (ECHILD).
    m_pid = -1;
    return false;
}

void ChildProcess::terminate()
{
    if (!isRunning())
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // Blocks until the child has ended; a signal that interrupts the wait only restarts it.
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
    m_pid = -1;
}

}
