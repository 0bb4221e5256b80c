/*
 * Builds colour objects around one CGColor value and gives it back as components or text. The
 * named colours go through colorWithRedGreenBlueAlpha(), and each call makes a new object, so two
 * calls to redColor() give distinct objects with equal components. No component is clamped here.
 */
#include "UIColor.h"

#include "platform/runtime/ClassBuilder.h"

#include <cstdio>

namespace platform {

PLATFORM_DEFINE_CLASS(UIColor)

Ref<UIColor> UIColor::colorWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
{
    return adoptRef(*new UIColor({ red, green, blue, alpha }));
}

Ref<UIColor> UIColor::colorWithCGColor(const platform::CGColor& color) { return adoptRef(*new UIColor(color)); }

Ref<UIColor> UIColor::redColor() { return colorWithRedGreenBlueAlpha(1, 0, 0, 1); }
Ref<UIColor> UIColor::orangeColor() { return colorWithRedGreenBlueAlpha(1, 0.5, 0, 1); }
Ref<UIColor> UIColor::greenColor() { return colorWithRedGreenBlueAlpha(0, 1, 0, 1); }
Ref<UIColor> UIColor::blueColor() { return colorWithRedGreenBlueAlpha(0, 0, 1, 1); }
Ref<UIColor> UIColor::yellowColor() { return colorWithRedGreenBlueAlpha(1, 1, 0, 1); }
Ref<UIColor> UIColor::blackColor() { return colorWithRedGreenBlueAlpha(0, 0, 0, 1); }
Ref<UIColor> UIColor::whiteColor() { return colorWithRedGreenBlueAlpha(1, 1, 1, 1); }
Ref<UIColor> UIColor::grayColor() { return colorWithRedGreenBlueAlpha(0.5, 0.5, 0.5, 1); }
// The 3.0 matters: 2 / 3 in integers is 0, which would make this black.
Ref<UIColor> UIColor::lightGrayColor() { return colorWithRedGreenBlueAlpha(2 / 3.0, 2 / 3.0, 2 / 3.0, 1); }
Ref<UIColor> UIColor::darkGrayColor() { return colorWithRedGreenBlueAlpha(1 / 3.0, 1 / 3.0, 1 / 3.0, 1); }
Ref<UIColor> UIColor::clearColor() { return colorWithRedGreenBlueAlpha(0, 0, 0, 0); }

bool UIColor::getRedGreenBlueAlpha(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const
{
    // Each pointer is tested by itself, so a caller who wants only alpha passes null for the other
    // three.
    if (red)
        *red = m_color.red;
    if (green)
        *green = m_color.green;
    if (blue)
        *blue = m_color.blue;
    if (alpha)
        *alpha = m_color.alpha;
    // The components are stored as red, green and blue already, so there is no conversion that
    // could fail.
    return true;
}

std::string UIColor::description() const
{
    char text[96];
    // %g drops trailing zeros, so orangeColor() reads "UIDeviceRGBColorSpace 1 0.5 0 1".
    std::snprintf(text, sizeof text, "UIDeviceRGBColorSpace %g %g %g %g", m_color.red, m_color.green, m_color.blue, m_color.alpha);
    return text;
}

}
