/*
 * Loads pictures in two steps: imageNamed() turns a name into a path in the main bundle, and
 * imageWithContentsOfFile() decodes that file and takes the scale from its name. A failed decode
 * comes back as null, which is also how imageNamed() learns to try the plain file.
 */
#include "UIImage.h"

#include "MainBundlePath.h"
#include "PNGDecoder.h"
#include "UIScreen.h"

#include "platform/runtime/ClassBuilder.h"

#include <string>

namespace platform {

PLATFORM_DEFINE_CLASS(UIImage)

namespace {

constexpr std::string_view doubleScaleSuffix = "@2x";

bool hasDoubleScaleSuffix(const std::filesystem::path& path)
{
    return path.stem().string().ends_with(doubleScaleSuffix);
}

}

UIImage::UIImage(Ref<platform::CGImage> image, CGFloat scale)
    : m_image(std::move(image))
    , m_scale(scale)
{
}

RefPtr<UIImage> UIImage::imageWithContentsOfFile(const std::filesystem::path& path)
{
    auto image = decodePNGFile(path);
    if (!image)
        return nullptr;
    return imageWithCGImage(*image, hasDoubleScaleSuffix(path) ? 2 : 1);
}

Ref<UIImage> UIImage::imageWithCGImage(platform::CGImage& image, CGFloat scale)
{
    return adoptRef(*new UIImage(image, scale));
}

RefPtr<UIImage> UIImage::imageNamed(std::string_view name)
{
    if (name.empty())
        return nullptr;
    std::filesystem::path given(name);
    // The last dot decides: "bell" becomes "bell.png", while "bell.v2" already counts as having an
    // extension.
    if (!given.has_extension())
        given += ".png";
    auto folder = mainBundlePath();
    if (UIScreen::mainScreen().scale() == 2 && !hasDoubleScaleSuffix(given)) {
        auto doubled = given;
        doubled.replace_filename(given.stem().string() + std::string(doubleScaleSuffix) + given.extension().string());
        if (auto image = imageWithContentsOfFile(folder / doubled))
            return image;
    }
    return imageWithContentsOfFile(folder / given);
}

void UIImage::setMainBundlePath(const std::filesystem::path& path)
{
    // Without the qualifier this would call itself, as the member hides the free function.
    platform::setMainBundlePath(path);
}

CGSize UIImage::size() const
{
    // 120 × 80 pixels at scale 2 give 60 × 40 points.
    return { static_cast<CGFloat>(m_image->width()) / m_scale, static_cast<CGFloat>(m_image->height()) / m_scale };
}

}
