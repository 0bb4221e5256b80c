#pragma once

// The hooking framework's loader: opens the add-on libraries of a device
// folder's "Library/MobileSubstrate/DynamicLibraries" whose filter files
// admit this process, in byte-wise name order. A host calls it once, after
// registering its own classes and before its own work starts, so each
// add-on's load-time initialiser finds the classes it hooks. A filter file
// that is not a valid property list skips its library, and a library that
// fails to open is reported; either way one line on standard error, and the
// host goes on.

#include "SubstrateFilter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct LoadedLibrary {
    std::filesystem::path path;
    void* handle; // kept open for the life of the process
};

[[nodiscard]] std::filesystem::path substrateLibraryFolder(const std::filesystem::path& deviceRoot);

std::vector<LoadedLibrary> loadSubstrateLibraries(const std::filesystem::path& deviceRoot, const ProcessIdentity&);

}
