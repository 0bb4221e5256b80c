#pragma once

// A drawn picture: width x height pixels of four bytes in the byte order
// cairo's ARGB32 image surfaces keep on this machine (one native-endian
// 32-bit word per pixel, alpha in the top byte, colour premultiplied), rows
// top to bottom. A new image is fully transparent, so pixels nothing covers
// stay so. Readers get unpremultiplied RGBA through pixelAt().

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

struct RGBAPixel {
    std::uint8_t red { 0 };
    std::uint8_t green { 0 };
    std::uint8_t blue { 0 };
    std::uint8_t alpha { 0 };
    friend bool operator==(const RGBAPixel&, const RGBAPixel&) = default;
};

class RenderedImage {
public:
    // Negative sizes make an empty image.
    RenderedImage(int widthInPixels, int heightInPixels);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] int bytesPerRow() const { return m_width * 4; }

    // The pixel at column x, row y (both inside the image), unpremultiplied.
    [[nodiscard]] RGBAPixel pixelAt(int x, int y) const;

    // False when the file cannot be written or the image is empty.
    [[nodiscard]] bool writePNG(const std::filesystem::path&) const;

    // The premultiplied words themselves, for the renderer that fills them.
    [[nodiscard]] std::span<std::uint32_t> words() { return m_words; }
    [[nodiscard]] std::span<const std::uint32_t> words() const { return m_words; }

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_words;
};

}
