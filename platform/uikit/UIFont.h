#pragma once

// A font by name and size. Any name gives a font; drawing later picks the
// nearest installed face, so an unknown name still shows text.

#include "platform/quartzcore/Geometry.h"
#include "platform/runtime/NSObject.h"

#include <string>

namespace platform {

class UIFont final : public NSObject {
    PLATFORM_OBJECT(UIFont, NSObject)
public:
    // fontWithName:size:
    [[nodiscard]] static Ref<UIFont> fontWithNameSize(std::string name, CGFloat size);
    [[nodiscard]] static Ref<UIFont> systemFontOfSize(CGFloat size);
    [[nodiscard]] static Ref<UIFont> boldSystemFontOfSize(CGFloat size);
    // What a label shows when given no font.
    static constexpr CGFloat defaultLabelFontSize = 17;

    [[nodiscard]] const std::string& fontName() const { return m_name; }
    [[nodiscard]] CGFloat pointSize() const { return m_size; }

private:
    UIFont(std::string name, CGFloat size)
        : m_name(std::move(name))
        , m_size(size)
    {
    }
    std::string m_name;
    CGFloat m_size;
};

}
