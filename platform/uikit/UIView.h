#pragma once

// A view: a rectangle on screen backed by a layer, which it owns and which
// points back at it raw. Geometry lives in the layer: the frame is the
// layer's frame in the superview's coordinates, the bounds its own
// rectangle, the centre the layer's position (the anchor stays in the
// middle), all defined with or without a superview.
//
// A view owns its subviews, back to front, and each subview's layer sits in
// the view's layer in the same order, possibly among layers of its own (a
// halo, a gradient). A subview points back at its superview raw.
//
// Layout passes are sent as the message "layoutSubviews" through the object
// runtime, so a class whose `layoutSubviews` is replaced hears every pass.
// Views are used on the main thread only.

#include "UIColor.h"
#include "UIResponder.h"
#include "UIViewAutoresizing.h"
#include "UIViewContentMode.h"

#include "platform/quartzcore/CALayer.h"
#include "platform/quartzcore/Geometry.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

class UIView : public UIResponder {
    PLATFORM_OBJECT(UIView, UIResponder)
public:
    // initWithFrame:
    [[nodiscard]] static Ref<UIView> create(const CGRect& frame);
    ~UIView() override;

    [[nodiscard]] CALayer& layer() const { return m_layer; }

    // Frame: in the superview's coordinates; setting it sets the layer's
    // bounds size and position.
    [[nodiscard]] CGRect frame() const { return m_layer->frame(); }
    void setFrame(const CGRect&);
    // Bounds: the view's own rectangle; its origin is the point shown at the top left.
    [[nodiscard]] CGRect bounds() const { return m_layer->bounds(); }
    void setBounds(const CGRect&);
    // Centre: the middle of the frame, in the superview's coordinates.
    [[nodiscard]] CGPoint center() const { return m_layer->position(); }
    void setCenter(const CGPoint&);

    // The tree. Adding puts the view in front of its new siblings, also when
    // it is a subview already. A view cannot go into itself or a descendant.
    [[nodiscard]] UIView* superview() const { return m_superview; }
    [[nodiscard]] const std::vector<Ref<UIView>>& subviews() const { return m_subviews; }
    void addSubview(Ref<UIView>);
    // `index` counts among the other subviews; at most their number, which puts it in front.
    void insertSubviewAtIndex(Ref<UIView>, std::size_t index);
    // No effect on a view without a superview.
    void removeFromSuperview();
    // Whether this view is `view` or lies inside it.
    [[nodiscard]] bool isDescendantOfView(const UIView* view) const;

    // Background colour: null is none, which shows what lies beneath.
    [[nodiscard]] RefPtr<UIColor> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(RefPtr<UIColor>);
    // Alpha: the layer's opacity, 0 transparent to 1 opaque.
    [[nodiscard]] CGFloat alpha() const { return m_layer->opacity(); }
    void setAlpha(CGFloat);
    [[nodiscard]] bool isHidden() const { return m_layer->isHidden(); }
    void setHidden(bool hidden) { m_layer->setHidden(hidden); }
    // Content mode: how the layer places its contents picture.
    [[nodiscard]] UIViewContentMode contentMode() const { return m_contentMode; }
    void setContentMode(UIViewContentMode);
    [[nodiscard]] bool clipsToBounds() const { return m_layer->masksToBounds(); }
    void setClipsToBounds(bool clips) { m_layer->setMasksToBounds(clips); }

    // Touches. A view that is hidden, takes no touches or is nearly
    // transparent (alpha below 0.01) is never hit, nor is anything inside it,
    // so the touch goes to the views beneath.
    [[nodiscard]] bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }
    // The front-most view under `point`, given in this view's coordinates; null when none.
    [[nodiscard]] virtual UIView* hitTest(const CGPoint& point);
    [[nodiscard]] virtual bool pointInside(const CGPoint& point) const;

    // Resizing: when the bounds' size changes, subviews follow their masks.
    [[nodiscard]] UIViewAutoresizing autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(UIViewAutoresizing mask) { m_autoresizingMask = mask; }
    [[nodiscard]] bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool autoresizes) { m_autoresizesSubviews = autoresizes; }

    // Layout. A subclass places its subviews in layoutSubviews; the platform
    // calls it through the runtime from layoutIfNeeded, for this view when
    // marked and then for its subviews.
    virtual void layoutSubviews();
    void setNeedsLayout() { m_needsLayout = true; }
    [[nodiscard]] bool needsLayout() const { return m_needsLayout; }
    void layoutIfNeeded();

    // animateWithDuration:animations: and animateWithDuration:animations:completion:.
    // Frame, bounds, centre, background colour and alpha set in the block
    // animate over `duration` on the ease-in-ease-out curve, starting now;
    // the completion runs on the main run loop after `duration`.
    static void animateWithDuration(double duration, std::function<void()> animations);
    static void animateWithDuration(double duration, std::function<void()> animations, std::function<void(bool)> completion);

protected:
    // For subclasses: a plain layer, or the layer kind the subclass shows
    // itself with (a label its text layer).
    explicit UIView(const CGRect& frame);
    UIView(const CGRect& frame, Ref<CALayer> layer);

private:
    void boundsSizeDidChange(const CGSize& oldSize);
    void attachSubview(Ref<UIView>, std::size_t index);
    void assertCanHold(const UIView&) const;

    Ref<CALayer> m_layer;
    UIView* m_superview { nullptr };
    std::vector<Ref<UIView>> m_subviews;
    RefPtr<UIColor> m_backgroundColor;
    UIViewContentMode m_contentMode { UIViewContentModeScaleToFill };
    UIViewAutoresizing m_autoresizingMask { UIViewAutoresizingNone };
    bool m_autoresizesSubviews { true };
    bool m_userInteractionEnabled { true };
    bool m_needsLayout { true };
};

}
