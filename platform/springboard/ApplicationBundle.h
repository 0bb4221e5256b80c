#pragma once

// What SpringBoard needs of an installed app's bundle, read from its
// information file "Info.plist" (XML or binary): the bundle identifier (CFBundleIdentifier)
// and the executable's name (CFBundleExecutable, by default the bundle's
// name without ".app").

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ApplicationBundle {
    std::string bundleIdentifier;
    std::filesystem::path bundlePath;
    std::filesystem::path executablePath;
};

// Null when the bundle has no readable Info.plist or it names no identifier.
[[nodiscard]] std::optional<ApplicationBundle> readApplicationBundle(const std::filesystem::path& bundlePath);

// The bundles in a device folder's "Applications" folder, in name order.
[[nodiscard]] std::vector<ApplicationBundle> installedApplicationBundles(const std::filesystem::path& deviceRoot);

}
