#pragma once

// What a layer shows, as one value: a layer's model keeps one, and its
// presentation at a time is a copy with the active animations applied, which
// is what a renderer draws. Key paths name its animatable parts the way
// animations do ("bounds.size.width", "position.x", "transform.scale.xy").

#include "CAContentsGravity.h"
#include "CATransform3D.h"
#include "CAValue.h"
#include "CGColor.h"
#include "CGImage.h"
#include "Geometry.h"

#include "platform/runtime/Ref.h"

#include <optional>
#include <string_view>

namespace platform {

struct CALayerState {
    // Bounds: the layer's own rectangle; its size is the layer's size, its
    // origin the point of the layer's own space shown at the top-left corner.
    CGRect bounds;
    // Position: where the anchor point sits, in the superlayer's space.
    CGPoint position;
    // Anchor point: (0, 0) is top left of the bounds, (1, 1) bottom right;
    // positions and scales are about it.
    CGPoint anchorPoint { 0.5, 0.5 };
    // Opacity: 0 transparent to 1 opaque, multiplied down the tree.
    float opacity { 1 };
    // Corner radius: rounds the background (and the clip when masking).
    CGFloat cornerRadius { 0 };
    // Background colour: none is transparent.
    std::optional<CGColor> backgroundColor;
    // Contents scale: image pixels per point.
    CGFloat contentsScale { 1 };
    // Contents: the image shown over the background, under the sublayers.
    RefPtr<CGImage> contents;
    // Contents gravity: how the image is placed in the bounds.
    CAContentsGravity contentsGravity { CAContentsGravity::Resize };
    // Hidden: neither the layer nor its sublayers are drawn.
    bool hidden { false };
    // Masks to bounds: sublayers and contents are clipped to the (rounded) bounds.
    bool masksToBounds { false };
    // Transform: a scale about the anchor point; frame ignores it.
    CATransform3D transform;

    // Frame: the bounds' size placed so that the anchor point lies on the
    // position, in the superlayer's space; the transform is not applied.
    [[nodiscard]] CGRect frame() const;
    // Sets the bounds' size and the position; the bounds' origin stays.
    void setFrame(const CGRect&);

    // None for a key path that is not animatable. A missing background
    // colour reads as transparent black.
    [[nodiscard]] std::optional<CAValue> valueForKeyPath(std::string_view keyPath) const;
    // False, changing nothing, for an unknown key path or a value of a kind
    // the key path cannot take (numbers of any kind go to numbers).
    bool setValueForKeyPath(std::string_view keyPath, const CAValue&);
};

}
