/*
 * Stores each text property in the view and pushes it to the text layer at once, so the two agree.
 * The constructor gives UIView a text layer in place of the plain one, which the cast in
 * textLayer() depends on. Font and colour are never null, since the setters turn null into the
 * default.
 */
#include "UILabel.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(UILabel)

namespace {

Ref<CALayer> makeTextLayer()
{
    RefPtr<CATextLayer> layer = CATextLayer::layer();
    PLATFORM_ASSERT(layer, "a label's text layer failed to initialise");
    return Ref<CALayer>(*layer);
}

Ref<UIFont> defaultFont() { return UIFont::systemFontOfSize(UIFont::defaultLabelFontSize); }

CATextLayerAlignmentMode alignmentMode(NSTextAlignment alignment)
{
    switch (alignment) {
    case NSTextAlignmentLeft:
        return CATextLayerAlignmentMode::Left;
    case NSTextAlignmentCenter:
        return CATextLayerAlignmentMode::Center;
    case NSTextAlignmentRight:
        return CATextLayerAlignmentMode::Right;
    case NSTextAlignmentJustified:
        return CATextLayerAlignmentMode::Justified;
    case NSTextAlignmentNatural:
        return CATextLayerAlignmentMode::Natural;
    }
    // Reached only by a number outside the enum. With no default label, compilers can warn when a
    // new enumerator is left out above.
    return CATextLayerAlignmentMode::Natural;
}

}

Ref<UILabel> UILabel::create(const CGRect& frame) { return adoptRef(*new UILabel(frame)); }

UILabel::UILabel(const CGRect& frame)
    : UIView(frame, makeTextLayer())
    , m_font(defaultFont())
    , m_textColor(UIColor::blackColor())
{
    setUserInteractionEnabled(false);
    // The members already hold their defaults; these calls are what carry them to the layer.
    setFont(nullptr);
    setTextColor(nullptr);
    setTextAlignment(NSTextAlignmentLeft);
}

void UILabel::setText(std::string text)
{
    m_text = std::move(text);
    // Passes the member, because the parameter has just been moved from.
    textLayer().setString(m_text);
}

void UILabel::setFont(RefPtr<UIFont> font)
{
    m_font = font ? Ref<UIFont>(*font) : defaultFont();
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
    m_textAlignment = alignment;
    textLayer().setAlignmentMode(alignmentMode(alignment));
}

}
