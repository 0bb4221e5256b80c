/*
 * Hands an image's pixels and scale to the view's layer, and keeps the image so that image() can
 * return it.
 */
#include "UIImageView.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UIImageView)

Ref<UIImageView> UIImageView::create(const CGRect& frame) { return adoptRef(*new UIImageView(frame)); }

Ref<UIImageView> UIImageView::createWithImage(RefPtr<UIImage> image)
{
    // Read before the image is moved into setImage() below.
    CGSize size = image ? image->size() : CGSizeZero;
    auto view = create(CGRectMake(0, 0, size.width, size.height));
    view->setImage(std::move(image));
    return view;
}

UIImageView::UIImageView(const CGRect& frame)
    : UIView(frame)
{
    setUserInteractionEnabled(false);
}

void UIImageView::setImage(RefPtr<UIImage> image)
{
    m_image = std::move(image);
    if (!m_image) {
        // Only the contents are cleared; the layer keeps its last contents scale until the next
        // image sets it.
        layer().setContents(nullptr);
        return;
    }
    layer().setContents(&m_image->CGImage());
    layer().setContentsScale(m_image->scale());
}

}
