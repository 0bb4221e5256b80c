#pragma once

// A fresh device folder for one simulator run: a copy of the ready device
// folder that the build lays out, in a temporary folder removed afterwards
// unless it was given by the user.

#include <filesystem>
#include <optional>

namespace sim {

[[nodiscard]] std::filesystem::path buildDeviceFolder();

class TemporaryDeviceFolder {
public:
    // Null when the build's folder is missing or the copy fails.
    [[nodiscard]] static std::optional<TemporaryDeviceFolder> copyOfBuild();
    ~TemporaryDeviceFolder();
    TemporaryDeviceFolder(TemporaryDeviceFolder&&) noexcept;
    TemporaryDeviceFolder& operator=(TemporaryDeviceFolder&&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    explicit TemporaryDeviceFolder(std::filesystem::path);
    std::filesystem::path m_path;
};

}
