#pragma once

// Where the running program's resources lie: the folder of its executable,
// as an app's bundle holds its executable beside its pictures. Tests and
// the simulator, which are not inside a bundle, point it at one.

#include <filesystem>

namespace platform {

[[nodiscard]] std::filesystem::path mainBundlePath();
// An empty path goes back to the executable's folder.
void setMainBundlePath(const std::filesystem::path&);

}
