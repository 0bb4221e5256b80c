#pragma once

// A program SpringBoard started, owned by it: the process is asked to end
// (SIGTERM) and reaped when its owner goes away, so no app outlives the
// SpringBoard that started it and none is left a zombie.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <variant>

namespace platform {

class ChildProcess {
public:
    // Starts `executable` with no arguments in `workingDirectory`, with the
    // process's environment, QUORVANE_DEVICE_ROOT set to `deviceRoot`.
    // Gives the child, or errno when it could not be started.
    [[nodiscard]] static std::variant<ChildProcess, int> spawn(const std::filesystem::path& executable, const std::filesystem::path& deviceRoot);

    ChildProcess(ChildProcess&&) noexcept;
    ChildProcess& operator=(ChildProcess&&) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    [[nodiscard]] pid_t pid() const { return m_pid; }
    // False once it has ended (reaping it), or when someone else reaped it.
    [[nodiscard]] bool isRunning();
    void terminate();

private:
    explicit ChildProcess(pid_t pid)
        : m_pid(pid)
    {
    }

    pid_t m_pid { -1 };
};

}
