#pragma once

// A picture for image views and buttons: a decoded CGImage and its scale.
// A file named "name@2x.png" holds two pixels per point, any other one; the
// size is in points. Loading never fails loudly: a missing, unreadable or
// corrupt file gives null, and the feature that wanted it stays empty.

#include "platform/quartzcore/CGImage.h"
#include "platform/quartzcore/Geometry.h"
#include "platform/runtime/NSObject.h"

#include <filesystem>
#include <string_view>

namespace platform {

class UIImage final : public NSObject {
    PLATFORM_OBJECT(UIImage, NSObject)
public:
    // A PNG file by path, relative to the working directory or absolute.
    [[nodiscard]] static RefPtr<UIImage> imageWithContentsOfFile(const std::filesystem::path&);
    // A picture of the main bundle. On a two-pixel screen "name@2x.png" is
    // tried first, then the name as given; ".png" is added to a name
    // without an extension.
    [[nodiscard]] static RefPtr<UIImage> imageNamed(std::string_view name);
    [[nodiscard]] static Ref<UIImage> imageWithCGImage(platform::CGImage&, CGFloat scale = 1);

    // Where imageNamed() looks; tests and the simulator point it at a bundle
    // (an empty path restores the executable's folder).
    static void setMainBundlePath(const std::filesystem::path&);

    // Points: pixels divided by the scale.
    [[nodiscard]] CGSize size() const;
    [[nodiscard]] CGFloat scale() const { return m_scale; }
    [[nodiscard]] platform::CGImage& CGImage() const { return m_image; }

private:
    UIImage(Ref<platform::CGImage>, CGFloat scale);

    Ref<platform::CGImage> m_image;
    CGFloat m_scale;
};

}
