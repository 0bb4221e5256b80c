/*
 * Finds applications on disk by reading the Info.plist of each folder directly under Applications.
 * A folder without a readable property list or an identifier is left out, and the rest of the scan
 * goes on.
 */
#include "ApplicationBundle.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace {

std::string stringFor(const NSDictionary& info, const char* key)
{
    // A missing key and a value that is not a string both end as empty text, so callers have one
    // case to test.
    auto* text = dynamic_cast<const NSString*>(info.objectForKey(key));
    return text ? text->string() : std::string();
}

}

std::optional<ApplicationBundle> readApplicationBundle(const std::filesystem::path& bundlePath)
{
    RefPtr<NSDictionary> info = dictionaryWithContentsOfFile(bundlePath / "Info.plist");
    if (!info)
        return std::nullopt;
    std::string identifier = stringFor(*info, "CFBundleIdentifier");
    if (identifier.empty())
        return std::nullopt;
    std::string executable = stringFor(*info, "CFBundleExecutable");
    // Falls back to the folder name without its extension: "Notes.app" gives "Notes".
    if (executable.empty())
        executable = bundlePath.stem().string();
    return ApplicationBundle { std::move(identifier), bundlePath, bundlePath / executable };
}

std::vector<ApplicationBundle> installedApplicationBundles(const std::filesystem::path& deviceRoot)
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    // With the error code overloads, a missing folder gives an empty list instead of an exception.
    for (auto it = std::filesystem::directory_iterator(deviceRoot / "Applications", error); !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->is_directory(error))
            folders.push_back(it->path());
    }
    // Directory iteration order is unspecified; sorting makes the result repeatable.
    std::sort(folders.begin(), folders.end());
    std::vector<ApplicationBundle> bundles;
    for (auto& folder : folders) {
        if (auto bundle = readApplicationBundle(folder))
            bundles.push_back(std::move(*bundle));
    }
    return bundles;
}

}
