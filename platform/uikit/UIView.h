#pragma once

// A view: a rectangle on screen backed by its own layer, which the view owns
// and keeps in step (frame, bounds and centre are the layer's geometry; a
// view's subviews' layers are its layer's sublayers, in the same order).
// Parents own their subviews; a subview points back at its parent raw.
//
// Changes made inside animateWithDuration's block become layer animations
// from the value on screen at that moment; the same change made outside a
// block shows at once and ends that property's running animation.
//
// Layout goes through the object runtime: layoutIfNeeded sends
// "layoutSubviews" through the method table, so a hook sees every pass.
// Main thread only.

#include "UIColor.h"

#include "platform/quartzcore/CALayer.h"
#include "platform/quartzcore/Geometry.h"
#include "platform/runtime/NSObject.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

enum UIViewAutoresizing : unsigned {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

class UIView : public NSObject {
    PLATFORM_OBJECT(UIView, NSObject)
public:
    // initWithFrame:
    [[nodiscard]] static Ref<UIView> create(const CGRect& frame);
    ~UIView() override;

    // Geometry, in the superview's coordinates; defined without a superview.
    [[nodiscard]] CGRect frame() const { return m_layer->frame(); }
    void setFrame(const CGRect&);
    [[nodiscard]] CGRect bounds() const { return m_layer->bounds(); }
    void setBounds(const CGRect&);
    // The middle of the frame.
    [[nodiscard]] CGPoint center() const { return m_layer->position(); }
    void setCenter(const CGPoint&);

    [[nodiscard]] CALayer& layer() const { return m_layer.get(); }

    // Tree. addSubview puts the view in front of its siblings, also when it
    // is one of them already.
    [[nodiscard]] UIView* superview() const { return m_superview; }
    [[nodiscard]] const std::vector<Ref<UIView>>& subviews() const { return m_subviews; }
    void addSubview(Ref<UIView>);
    void insertSubviewAtIndex(Ref<UIView>, std::size_t index);
    void removeFromSuperview();
    [[nodiscard]] bool isDescendantOfView(const UIView&) const;

    [[nodiscard]] RefPtr<UIColor> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(RefPtr<UIColor>);
    [[nodiscard]] CGFloat alpha() const { return m_layer->opacity(); }
    void setAlpha(CGFloat);
    [[nodiscard]] bool isHidden() const { return m_layer->isHidden(); }
    void setHidden(bool hidden) { m_layer->setHidden(hidden); }

    // Touches: a view that takes none, is hidden or nearly transparent is
    // never hit, nor is anything inside it, so touches reach what is beneath.
    [[nodiscard]] bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }
    // A point in this view's own coordinates.
    [[nodiscard]] virtual bool pointInside(const CGPoint&) const;
    [[nodiscard]] UIView* hitTest(const CGPoint&);

    [[nodiscard]] unsigned autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(unsigned mask) { m_autoresizingMask = mask; }

    virtual void layoutSubviews() { }
    void setNeedsLayout() { m_needsLayout = true; }
    void layoutIfNeeded();

    // animateWithDuration:animations: and ...:completion:, on the default
    // curve (ease in, ease out), starting at once. The completion runs on
    // the main run loop when the duration has passed.
    static void animateWithDuration(double duration, const std::function<void()>& animations);
    static void animateWithDuration(double duration, const std::function<void()>& animations, std::function<void(bool)> completion);

protected:
    UIView(const CGRect& frame, Ref<CALayer>);
    explicit UIView(const CGRect& frame);

private:
    // Applies a change to one animatable layer property, animated or not.
    void changeLayer(std::string_view key, const std::function<void()>& change);
    void resizeSubviews(const CGSize& oldSize);
    void autoresize(const CGSize& oldParentSize, const CGSize& newParentSize);
    void attach(Ref<UIView>, std::size_t index);

    Ref<CALayer> m_layer;
    UIView* m_superview { nullptr };
    std::vector<Ref<UIView>> m_subviews;
    RefPtr<UIColor> m_backgroundColor;
    bool m_userInteractionEnabled { true };
    bool m_needsLayout { true };
    unsigned m_autoresizingMask { UIViewAutoresizingNone };
};

}
