#pragma once

// Reads a PNG file into a picture layers can show: RGBA, premultiplied by
// alpha, whatever the file's own colour type and depth. A file that is
// missing, unreadable or not a whole PNG gives null; it never stops the
// program.

#include "platform/quartzcore/CGImage.h"

#include <filesystem>

namespace platform {

[[nodiscard]] RefPtr<CGImage> decodePNGFile(const std::filesystem::path&);

}
