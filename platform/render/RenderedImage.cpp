/*
 * Stores a picture as cairo's premultiplied words and hands it out in two ways: single pixels with
 * the premultiplication undone, or a whole PNG file written by cairo straight from the same
 * memory.
 */
#include "RenderedImage.h"

#include "CairoHandles.h"

#include "platform/runtime/Assertions.h"

#include <algorithm>

namespace platform {

// The word count is taken from the clamped members, which therefore must stay declared before
// m_words.
RenderedImage::RenderedImage(int widthInPixels, int heightInPixels)
    : m_width(std::max(widthInPixels, 0))
    , m_height(std::max(heightInPixels, 0))
    , m_words(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0)
{
}

RGBAPixel RenderedImage::pixelAt(int x, int y) const
{
    PLATFORM_ASSERT(x >= 0 && x < m_width && y >= 0 && y < m_height, "pixel outside the image");
    std::uint32_t word = m_words[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
    auto alpha = static_cast<std::uint8_t>(word >> 24);
    // Besides having no colour to recover, alpha 0 would divide by zero below.
    if (alpha == 0)
        return {};
    // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    auto unpremultiplied = [alpha](std::uint32_t component) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (component * 255 + alpha / 2) / alpha));
    };
    return { unpremultiplied((word >> 16) & 0xff), unpremultiplied((word >> 8) & 0xff), unpremultiplied(word & 0xff), alpha };
}

bool RenderedImage::writePNG(const std::filesystem::path& path) const
{
    if (m_words.empty())
        return false;
    // cairo only reads the pixels here, whatever its signature says.
    auto* data = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(m_words.data()));
    CairoSurface surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, m_width, m_height, bytesPerRow()));
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}
