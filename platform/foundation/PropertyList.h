#pragma once

// Property lists (XML or binary) read into the platform's value objects:
// dictionaries, arrays, strings and numbers (integers, reals, booleans).
// Dates and data, which nothing here reads, are left out of the result.
// A file that is missing or not a valid property list gives null.

#include "NSDictionary.h"

#include <filesystem>
#include <string_view>

namespace platform {

[[nodiscard]] RefPtr<NSObject> propertyListFromData(std::string_view data);
[[nodiscard]] RefPtr<NSObject> propertyListWithContentsOfFile(const std::filesystem::path&);
// dictionaryWithContentsOfFile: null unless the file holds a dictionary.
[[nodiscard]] RefPtr<NSDictionary> dictionaryWithContentsOfFile(const std::filesystem::path&);

}
