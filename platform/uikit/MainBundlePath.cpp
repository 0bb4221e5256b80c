/*
 * Answers with a stored override folder when one is set, else with the executable's folder, found
 * through Linux's /proc/self/exe link; one mutex guards the override.
 */
#include "MainBundlePath.h"

#include <mutex>

namespace platform {

namespace {

std::mutex s_mutex;
std::filesystem::path s_override;

std::filesystem::path executableFolder()
{
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link falls back to the working directory, and the error_code overload keeps
    // that call from throwing too.
    return error ? std::filesystem::current_path(error) : executable.parent_path();
}

}

std::filesystem::path mainBundlePath()
{
    std::lock_guard lock(s_mutex);
    return s_override.empty() ? executableFolder() : s_override;
}

void setMainBundlePath(const std::filesystem::path& path)
{
    std::lock_guard lock(s_mutex);
    s_override = path;
}

}
