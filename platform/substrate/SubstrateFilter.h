#pragma once

// An add-on's filter file: "<name>.plist" beside "<name>.dylib", a property
// list whose "Filter" dictionary says which processes load the library. Its
// "Bundles", "Executables" and "Classes" lists each match when one entry
// names a bundle loaded in the process, the process's executable, or a class
// the runtime knows. Every list present must match, unless "Mode" is "Any",
// when one suffices. No filter file, or one without a "Filter" dictionary or
// without any list, loads everywhere.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProcessIdentity {
    std::string executableName;
    std::vector<std::string> bundleIdentifiers; // the main bundle first, then loaded frameworks
};

class SubstrateFilter {
public:
    // Null when the file is not a valid property list.
    [[nodiscard]] static std::optional<SubstrateFilter> fromFile(const std::filesystem::path&);
    [[nodiscard]] static SubstrateFilter loadEverywhere() { return SubstrateFilter(); }

    [[nodiscard]] bool matches(const ProcessIdentity&) const;

private:
    SubstrateFilter() = default;

    std::optional<std::vector<std::string>> m_bundles;
    std::optional<std::vector<std::string>> m_executables;
    std::optional<std::vector<std::string>> m_classes;
    bool m_anyMode { false };
};

}
