/*
 * Creates images through one checked factory, so the pixel buffer of an existing image matches its
 * size.
 */
#include "CGImage.h"

#include "platform/runtime/ClassBuilder.h"

#include <limits>

namespace platform {

PLATFORM_DEFINE_CLASS(CGImage)

RefPtr<CGImage> CGImage::create(std::size_t width, std::size_t height, std::vector<std::uint8_t> pixels)
{
    // Dividing the limit keeps this test from overflowing as the product would; a zero height is
    // let through first because it cannot be divided by.
    if (height != 0 && width > std::numeric_limits<std::size_t>::max() / 4 / height)
        return nullptr;
    if (pixels.size() != width * height * 4)
        return nullptr;
    return adoptRef(*new CGImage(width, height, std::move(pixels)));
}

CGImage::CGImage(std::size_t width, std::size_t height, std::vector<std::uint8_t> pixels)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::move(pixels))
{
}

}
