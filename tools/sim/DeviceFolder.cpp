/*
 * Copies the build's device folder into a new temporary one and ties the copy's lifetime to an
 * object that deletes it when destroyed.
 */
#include "DeviceFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace sim {

std::filesystem::path buildDeviceFolder()
{
    return QUORVANE_DEVICE_DIR;
}

TemporaryDeviceFolder::TemporaryDeviceFolder(std::filesystem::path path)
    : m_path(std::move(path))
{
}

TemporaryDeviceFolder::TemporaryDeviceFolder(TemporaryDeviceFolder&& other) noexcept
    : m_path(std::move(other.m_path))
{
    // An empty path marks an object that owns nothing. Without this, the moved-from object's
    // destructor could delete the folder under its new owner.
    other.m_path.clear();
}

TemporaryDeviceFolder::~TemporaryDeviceFolder()
{
    if (m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::optional<TemporaryDeviceFolder> TemporaryDeviceFolder::copyOfBuild()
{
    std::error_code error;
    if (!std::filesystem::is_directory(buildDeviceFolder(), error))
        return std::nullopt;
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-sim-XXXXXX").string();
    // mkdtemp creates the folder and writes its final name over the X's in pattern.
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    // Takes ownership before copying, so a copy that fails halfway is removed on return.
    TemporaryDeviceFolder folder(pattern);
    std::filesystem::copy(buildDeviceFolder(), folder.path(), std::filesystem::copy_options::recursive, error);
    if (error)
        return std::nullopt;
    return folder;
}

}
