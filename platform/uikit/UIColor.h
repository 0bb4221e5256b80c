/*
 * Wraps one CGColor in an object that has no setters, so several views can share a colour without
 * one changing it for another.
 */
#pragma once

// A colour, given to views; layers take its CGColor value.

#include "platform/quartzcore/CGColor.h"
#include "platform/quartzcore/Geometry.h"
#include "platform/runtime/NSObject.h"

namespace platform {

class UIColor final : public NSObject {
    PLATFORM_OBJECT(UIColor, NSObject)
public:
    // colorWithRed:green:blue:alpha:, components from 0 to 1.
    [[nodiscard]] static Ref<UIColor> colorWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    // The type is written platform::CGColor because the member function CGColor() hides the plain
    // name inside this class.
    [[nodiscard]] static Ref<UIColor> colorWithCGColor(const platform::CGColor&);

    // Compare these by their components, not by address: each call returns a fresh object.
    [[nodiscard]] static Ref<UIColor> redColor();
    [[nodiscard]] static Ref<UIColor> orangeColor();
    [[nodiscard]] static Ref<UIColor> greenColor();
    [[nodiscard]] static Ref<UIColor> blueColor();
    [[nodiscard]] static Ref<UIColor> yellowColor();
    [[nodiscard]] static Ref<UIColor> blackColor();
    [[nodiscard]] static Ref<UIColor> whiteColor();
    [[nodiscard]] static Ref<UIColor> grayColor();
    [[nodiscard]] static Ref<UIColor> lightGrayColor();
    [[nodiscard]] static Ref<UIColor> darkGrayColor();
    [[nodiscard]] static Ref<UIColor> clearColor();

    // The value layers take.
    [[nodiscard]] const platform::CGColor& CGColor() const { return m_color; }
    // getRed:green:blue:alpha:; any pointer may be null.
    bool getRedGreenBlueAlpha(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
    [[nodiscard]] std::string description() const override;

private:
    // Private, so objects come only from the factories above, which put them in a Ref at once.
    explicit UIColor(const platform::CGColor& color)
        : m_color(color)
    {
    }
    // CGColor() returns a reference to this field, valid only while the object lives.
    platform::CGColor m_color;
};

}
