#include "UIImageView.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UIImageView)

UIImageView::UIImageView(const CGRect& frame)
    : UIView(frame)
{
    setUserInteractionEnabled(false);
    setContentMode(UIViewContentModeScaleToFill);
}

Ref<UIImageView> UIImageView::create(const CGRect& frame)
{
    return adoptRef(*new UIImageView(frame));
}

Ref<UIImageView> UIImageView::createWithImage(RefPtr<UIImage> image)
{
    CGSize size = image ? image->size() : CGSizeMake(0, 0);
    auto view = create(CGRectMake(0, 0, size.width, size.height));
    view->setImage(std::move(image));
    return view;
}

void UIImageView::setImage(RefPtr<UIImage> image)
{
    m_image = std::move(image);
    layer().setContents(m_image ? RefPtr<CGImage>(&m_image->CGImage()) : nullptr);
    layer().setContentsScale(m_image ? m_image->scale() : 1);
}

void UIImageView::setContentMode(UIViewContentMode mode)
{
    m_contentMode = mode;
    switch (mode) {
    case UIViewContentModeScaleAspectFit:
        layer().setContentsGravity(CAContentsGravity::ResizeAspect);
        break;
    case UIViewContentModeScaleAspectFill:
        layer().setContentsGravity(CAContentsGravity::ResizeAspectFill);
        break;
    case UIViewContentModeCenter:
        layer().setContentsGravity(CAContentsGravity::Center);
        break;
    case UIViewContentModeScaleToFill:
        layer().setContentsGravity(CAContentsGravity::Resize);
        break;
    }
}

}
