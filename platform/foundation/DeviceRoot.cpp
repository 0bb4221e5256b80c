/*
 * Resolves the device folder in order of preference, an explicitly set root, the environment
 * variable, then the working directory, with the stored root guarded by a lock.
 */
#include "DeviceRoot.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace platform {

namespace {

std::mutex s_lock;
std::optional<std::filesystem::path> s_root;

}

std::filesystem::path deviceRoot()
{
    std::lock_guard guard(s_lock);
    if (s_root)
        return *s_root;
    if (const char* fromEnvironment = std::getenv("QUORVANE_DEVICE_ROOT"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::error_code error;
    auto current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

void setDeviceRoot(const std::filesystem::path& root)
{
    std::lock_guard guard(s_lock);
    s_root = root;
}

std::filesystem::path devicePath(std::string_view absoluteDevicePath)
{
    // Joining a path with an absolute one discards the left side, so leading slashes must go or
    // the result would leave the device folder.
    while (!absoluteDevicePath.empty() && absoluteDevicePath.front() == '/')
        absoluteDevicePath.remove_prefix(1);
    return deviceRoot() / absoluteDevicePath;
}

}
