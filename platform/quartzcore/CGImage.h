#pragma once

// A decoded picture that a layer can show as its contents: width x height
// pixels, four bytes each in the order red, green, blue, alpha, colour
// premultiplied by alpha, rows top to bottom without padding. The image
// loader decodes files into it; the image itself never reads a file.
// Immutable once made, so any thread may read it.

#include "platform/runtime/NSObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class CGImage final : public NSObject {
    PLATFORM_OBJECT(CGImage, NSObject)
public:
    // Null when the buffer does not hold exactly width x height x 4 bytes.
    [[nodiscard]] static RefPtr<CGImage> create(std::size_t width, std::size_t height, std::vector<std::uint8_t> pixels);

    [[nodiscard]] std::size_t width() const { return m_width; }
    [[nodiscard]] std::size_t height() const { return m_height; }
    [[nodiscard]] std::size_t bytesPerRow() const { return m_width * 4; }
    [[nodiscard]] std::span<const std::uint8_t> pixels() const { return m_pixels; }

private:
    CGImage(std::size_t width, std::size_t height, std::vector<std::uint8_t> pixels);

    std::size_t m_width;
    std::size_t m_height;
    std::vector<std::uint8_t> m_pixels;
};

}
