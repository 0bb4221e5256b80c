/*
 * Lists the add-on folder, sorts it, and takes the libraries one by one through filter and dlopen.
 * Each filter is judged just before its own library would open, after earlier add-ons have run
 * their initialisers, so a class registered by one add-on can satisfy the "Classes" list of a
 * later one. A failure skips that library alone.
 */
#include "SubstrateLoader.h"

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <system_error>

namespace platform {

namespace {

std::vector<std::filesystem::path> librariesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> libraries;
    std::error_code error;
    // A missing folder sets the error at construction, so the loop does not start and the result
    // is empty.
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".dylib" && !it->is_directory(error))
            libraries.push_back(it->path());
    }
    // Byte-wise order of the file names, as the device's loader sorts them.
    std::sort(libraries.begin(), libraries.end(), [](const auto& a, const auto& b) {
        // Plain byte comparison puts capitals before small letters, whatever the locale: "A_first"
        // precedes "b_second".
        return a.filename().native() < b.filename().native();
    });
    return libraries;
}

}

std::filesystem::path substrateLibraryFolder(const std::filesystem::path& deviceRoot)
{
    return deviceRoot / "Library/MobileSubstrate/DynamicLibraries";
}

std::vector<LoadedLibrary> loadSubstrateLibraries(const std::filesystem::path& deviceRoot, const ProcessIdentity& process)
{
    std::vector<LoadedLibrary> loaded;
    for (auto& library : librariesIn(substrateLibraryFolder(deviceRoot))) {
        // Works on a copy because replace_extension changes its object, and the library's own path
        // is still needed for dlopen.
        auto filterPath = std::filesystem::path(library).replace_extension(".plist");
        auto filter = SubstrateFilter::loadEverywhere();
        std::error_code error;
        if (std::filesystem::exists(filterPath, error)) {
            auto parsed = SubstrateFilter::fromFile(filterPath);
            if (!parsed) {
                std::fprintf(stderr, "substrate: skipping %s: %s is not a valid property list\n",
                    library.filename().c_str(), filterPath.filename().c_str());
                continue;
            }
            filter = *parsed;
        }
        // Must precede dlopen, since opening a library already runs its initialisers.
        if (!filter.matches(process))
            continue;
        // RTLD_NOW makes an unresolved symbol fail here, not at a later call. RTLD_LOCAL keeps
        // add-ons that export the same name from binding to each other.
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // Read once into a variable, because dlerror clears its message when called.
            const char* reason = dlerror();
            std::fprintf(stderr, "substrate: cannot load %s: %s\n", library.filename().c_str(), reason ? reason : "unknown error");
            continue;
        }
        loaded.push_back({ library, handle });
    }
    return loaded;
}

}
