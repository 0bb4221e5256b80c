#pragma once

// A layer: a rectangle with a background colour, rounded corners, an image
// and sublayers, placed in its superlayer by its position and anchor point.
// A layer owns its sublayers (back to front); a sublayer points back at its
// superlayer raw. Layers are used on the main thread (changes to the tree
// and to the animations assert it); only their reference count may be
// touched from elsewhere (the halo's set-up task holds one).
//
// Its model values are what was last set. Its presentation at a time is the
// model with the animations active at that time applied, in the order they
// were added; that is what a renderer draws. Presentation is always asked
// for at a given time, so time never has to be read behind a caller's back.

#include "CAAnimation.h"
#include "CALayerAnimations.h"
#include "CALayerState.h"

#include "platform/runtime/NSObject.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CALayer : public NSObject {
    PLATFORM_OBJECT(CALayer, NSObject)
public:
    // The plain constructor: a new layer after its init(); null when init fails.
    [[nodiscard]] static RefPtr<CALayer> layer();
    ~CALayer() override;

    // Bounds: the layer's own rectangle; the size is the layer's size.
    [[nodiscard]] CGRect bounds() const { return m_model.bounds; }
    void setBounds(const CGRect& bounds) { m_model.bounds = bounds; }
    // Position: where the anchor point sits in the superlayer.
    [[nodiscard]] CGPoint position() const { return m_model.position; }
    void setPosition(const CGPoint& position) { m_model.position = position; }
    // Anchor point: (0, 0) is top left, (1, 1) bottom right; default the centre.
    [[nodiscard]] CGPoint anchorPoint() const { return m_model.anchorPoint; }
    void setAnchorPoint(const CGPoint& anchorPoint) { m_model.anchorPoint = anchorPoint; }
    // Frame: bounds' size placed at position by anchor point; setting it sets both; the transform is ignored.
    [[nodiscard]] CGRect frame() const { return m_model.frame(); }
    void setFrame(const CGRect& frame) { m_model.setFrame(frame); }
    // Opacity: 0 transparent to 1 opaque (default).
    [[nodiscard]] float opacity() const { return m_model.opacity; }
    void setOpacity(float opacity) { m_model.opacity = opacity; }
    // Corner radius: rounds the background and, when masking, the clip.
    [[nodiscard]] CGFloat cornerRadius() const { return m_model.cornerRadius; }
    void setCornerRadius(CGFloat radius) { m_model.cornerRadius = radius; }
    // Background colour: none (the default) is transparent.
    [[nodiscard]] std::optional<CGColor> backgroundColor() const { return m_model.backgroundColor; }
    void setBackgroundColor(std::optional<CGColor> color) { m_model.backgroundColor = color; }
    // Contents scale: pixels of the contents image per point; default 1.
    [[nodiscard]] CGFloat contentsScale() const { return m_model.contentsScale; }
    void setContentsScale(CGFloat scale) { m_model.contentsScale = scale; }
    // Contents: the image drawn over the background; null for none.
    [[nodiscard]] RefPtr<CGImage> contents() const { return m_model.contents; }
    void setContents(RefPtr<CGImage> image) { m_model.contents = std::move(image); }
    // Contents gravity: how the image fills the bounds; default stretched.
    [[nodiscard]] CAContentsGravity contentsGravity() const { return m_model.contentsGravity; }
    void setContentsGravity(CAContentsGravity gravity) { m_model.contentsGravity = gravity; }
    // Hidden: neither the layer nor its sublayers are drawn.
    [[nodiscard]] bool isHidden() const { return m_model.hidden; }
    void setHidden(bool hidden) { m_model.hidden = hidden; }
    // Masks to bounds: contents and sublayers are clipped to the rounded bounds.
    [[nodiscard]] bool masksToBounds() const { return m_model.masksToBounds; }
    void setMasksToBounds(bool masks) { m_model.masksToBounds = masks; }
    // Transform: a scale about the anchor point; identity by default.
    [[nodiscard]] CATransform3D transform() const { return m_model.transform; }
    void setTransform(const CATransform3D& transform) { m_model.transform = transform; }

    // All of the model values at once, and by key path ("position.x").
    [[nodiscard]] const CALayerState& modelState() const { return m_model; }
    [[nodiscard]] std::optional<CAValue> valueForKeyPath(std::string_view keyPath) const { return m_model.valueForKeyPath(keyPath); }
    bool setValueForKeyPath(std::string_view keyPath, const CAValue& value) { return m_model.setValueForKeyPath(keyPath, value); }

    // Delegate: the object the layer belongs to (a view); not owned, never called.
    [[nodiscard]] NSObject* delegate() const { return m_delegate; }
    void setDelegate(NSObject* delegate) { m_delegate = delegate; }

    // The tree. Every insertion first detaches the layer from its previous
    // superlayer, this one included.
    [[nodiscard]] const std::vector<Ref<CALayer>>& sublayers() const { return m_sublayers; }
    [[nodiscard]] CALayer* superlayer() const { return m_superlayer; }
    // In front of all sublayers.
    void addSublayer(Ref<CALayer>);
    // At `index` among the sublayers as they are once the layer is detached; past the end is the front.
    void insertSublayer(Ref<CALayer>, std::size_t index);
    // Directly behind `sibling`, which must be a sublayer; no sibling means at the back.
    void insertSublayerBelow(Ref<CALayer>, CALayer* sibling);
    // Directly in front of `sibling`, which must be a sublayer; no sibling means at the front.
    void insertSublayerAbove(Ref<CALayer>, CALayer* sibling);
    // No effect on a detached layer.
    void removeFromSuperlayer();

    // Animations. Adding freezes the animation and keeps the object itself;
    // one with begin time 0 runs from `mediaTime`, or from the current media
    // time in the form without it.
    void addAnimation(Ref<CAAnimation>, std::string key);
    void addAnimation(Ref<CAAnimation>, std::string key, double mediaTime);
    [[nodiscard]] RefPtr<CAAnimation> animationForKey(std::string_view key) const { return m_animations.find(key); }
    // The media time the animation under `key` runs from.
    [[nodiscard]] std::optional<double> animationBeginTimeForKey(std::string_view key) const { return m_animations.beginTime(key); }
    [[nodiscard]] std::vector<std::string> animationKeys() const { return m_animations.keys(); }
    void removeAnimationForKey(std::string_view key) { m_animations.remove(key); }
    void removeAllAnimations() { m_animations.removeAll(); }

    // What the layer shows at media time `time`. Asking drops the animations
    // that have ended by then and go on completion.
    [[nodiscard]] CALayerState presentation(double time) { return m_animations.present(m_model, time); }
    // One presented value; none for a key path that is not animatable.
    [[nodiscard]] std::optional<CAValue> presentationValue(std::string_view keyPath, double time);

protected:
    CALayer() = default;

    // Runs once, right after construction; a subclass sets its defaults here
    // after calling its base's. False makes the constructor give null. The
    // base's answer comes from the `init` method of CALayer's class in the
    // runtime, so a hook there is heard.
    virtual bool init();

    // For a subclass's own constructor:
    //   static RefPtr<Halo> layer() { return initializeLayer(adoptRef(*new Halo)); }
    template<typename T>
    static RefPtr<T> initializeLayer(Ref<T>&& layer)
    {
        if (!static_cast<CALayer&>(layer.get()).init())
            return nullptr;
        return RefPtr<T>(std::move(layer));
    }

private:
    void assertCanHold(const CALayer&) const;
    void attach(Ref<CALayer>, std::size_t index);
    [[nodiscard]] std::size_t indexOfSublayer(const CALayer&) const;

    CALayerState m_model;
    CALayerAnimations m_animations;
    std::vector<Ref<CALayer>> m_sublayers;
    CALayer* m_superlayer { nullptr };
    NSObject* m_delegate { nullptr };
};

}
