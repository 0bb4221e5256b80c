#pragma once

// Shows a picture as its layer's contents, fitted by its content mode. It
// takes no touches.

#include "UIImage.h"
#include "UIView.h"

namespace platform {

enum UIViewContentMode : int {
    UIViewContentModeScaleToFill = 0,
    UIViewContentModeScaleAspectFit = 1,
    UIViewContentModeScaleAspectFill = 2,
    UIViewContentModeCenter = 4,
};

class UIImageView final : public UIView {
    PLATFORM_OBJECT(UIImageView, UIView)
public:
    [[nodiscard]] static Ref<UIImageView> create(const CGRect& frame);
    // initWithImage: the frame takes the picture's size; no picture, no size.
    [[nodiscard]] static Ref<UIImageView> createWithImage(RefPtr<UIImage>);

    [[nodiscard]] RefPtr<UIImage> image() const { return m_image; }
    void setImage(RefPtr<UIImage>);
    [[nodiscard]] UIViewContentMode contentMode() const { return m_contentMode; }
    void setContentMode(UIViewContentMode);

private:
    explicit UIImageView(const CGRect& frame);

    RefPtr<UIImage> m_image;
    UIViewContentMode m_contentMode { UIViewContentModeScaleToFill };
};

}
