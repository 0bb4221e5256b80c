#pragma once

// One line of text, drawn by its text layer. It takes no touches, has no
// background, and shows the system font at 17 points in black until told
// otherwise.

#include "UIFont.h"
#include "UIView.h"

#include "platform/quartzcore/CATextLayer.h"

#include <string>

namespace platform {

enum NSTextAlignment : int {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentCenter = 1,
    NSTextAlignmentRight = 2,
};

class UILabel final : public UIView {
    PLATFORM_OBJECT(UILabel, UIView)
public:
    [[nodiscard]] static Ref<UILabel> create(const CGRect& frame);

    [[nodiscard]] const std::string& text() const { return textLayer().string(); }
    void setText(std::string text) { textLayer().setString(std::move(text)); }
    [[nodiscard]] Ref<UIFont> font() const { return m_font; }
    void setFont(RefPtr<UIFont>);
    [[nodiscard]] Ref<UIColor> textColor() const { return m_textColor; }
    void setTextColor(RefPtr<UIColor>);
    [[nodiscard]] NSTextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(NSTextAlignment);

private:
    explicit UILabel(const CGRect& frame);
    [[nodiscard]] CATextLayer& textLayer() const { return static_cast<CATextLayer&>(layer()); }

    Ref<UIFont> m_font;
    Ref<UIColor> m_textColor;
    NSTextAlignment m_alignment { NSTextAlignmentLeft };
};

}
