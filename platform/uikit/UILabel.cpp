#include "UILabel.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UILabel)

UILabel::UILabel(const CGRect& frame)
    : UIView(frame, *CATextLayer::layer())
    , m_font(UIFont::systemFontOfSize(UIFont::defaultLabelFontSize))
    , m_textColor(UIColor::blackColor())
{
    setUserInteractionEnabled(false);
    setFont(m_font.ptr());
    setTextColor(m_textColor.ptr());
    setTextAlignment(NSTextAlignmentLeft);
}

Ref<UILabel> UILabel::create(const CGRect& frame)
{
    return adoptRef(*new UILabel(frame));
}

void UILabel::setFont(RefPtr<UIFont> font)
{
    // A label given no font goes back to the system font.
    m_font = font ? Ref<UIFont>(*font) : UIFont::systemFontOfSize(UIFont::defaultLabelFontSize);
    textLayer().setFontName(m_font->fontName());
    textLayer().setFontSize(m_font->pointSize());
}

void UILabel::setTextColor(RefPtr<UIColor> color)
{
    m_textColor = color ? Ref<UIColor>(*color) : UIColor::blackColor();
    textLayer().setForegroundColor(m_textColor->CGColor());
}

void UILabel::setTextAlignment(NSTextAlignment alignment)
{
    m_alignment = alignment;
    switch (alignment) {
    case NSTextAlignmentCenter:
        textLayer().setAlignmentMode(CATextLayerAlignmentMode::Center);
        break;
    case NSTextAlignmentRight:
        textLayer().setAlignmentMode(CATextLayerAlignmentMode::Right);
        break;
    case NSTextAlignmentLeft:
        textLayer().setAlignmentMode(CATextLayerAlignmentMode::Left);
        break;
    }
}

}
