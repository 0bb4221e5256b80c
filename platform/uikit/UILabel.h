#pragma once

// A view showing one line of text, backed by a text layer that holds the
// string, font, colour and alignment for the renderer. By default: no text,
// the system font at 17 points, black, left-aligned, no background, and no
// touches, as on the phone.

#include "NSTextAlignment.h"
#include "UIColor.h"
#include "UIFont.h"
#include "UIView.h"

#include "platform/quartzcore/CATextLayer.h"

#include <string>

namespace platform {

class UILabel : public UIView {
    PLATFORM_OBJECT(UILabel, UIView)
public:
    // initWithFrame:
    [[nodiscard]] static Ref<UILabel> create(const CGRect& frame);

    [[nodiscard]] CATextLayer& textLayer() const { return static_cast<CATextLayer&>(layer()); }

    [[nodiscard]] const std::string& text() const { return m_text; }
    void setText(std::string);
    // Null goes back to the default font.
    [[nodiscard]] Ref<UIFont> font() const { return m_font; }
    void setFont(RefPtr<UIFont>);
    // Null goes back to black.
    [[nodiscard]] Ref<UIColor> textColor() const { return m_textColor; }
    void setTextColor(RefPtr<UIColor>);
    [[nodiscard]] NSTextAlignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(NSTextAlignment);

protected:
    explicit UILabel(const CGRect& frame);

private:
    std::string m_text;
    Ref<UIFont> m_font;
    Ref<UIColor> m_textColor;
    NSTextAlignment m_textAlignment { NSTextAlignmentLeft };
};

}
