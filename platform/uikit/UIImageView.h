#pragma once

// A view showing a picture: the image becomes its layer's contents, at the
// image's scale, placed by the content mode (stretched by default). It
// takes no touches by default, as on the phone.

#include "UIImage.h"
#include "UIView.h"

namespace platform {

class UIImageView : public UIView {
    PLATFORM_OBJECT(UIImageView, UIView)
public:
    // initWithFrame:
    [[nodiscard]] static Ref<UIImageView> create(const CGRect& frame);
    // initWithImage:, sized to the image (zero without one).
    [[nodiscard]] static Ref<UIImageView> createWithImage(RefPtr<UIImage>);

    [[nodiscard]] RefPtr<UIImage> image() const { return m_image; }
    void setImage(RefPtr<UIImage>);

protected:
    explicit UIImageView(const CGRect& frame);

private:
    RefPtr<UIImage> m_image;
};

}
