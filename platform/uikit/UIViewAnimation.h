#pragma once

// View animations: while a block given to UIView::animateWithDuration runs,
// every animatable property a view sets becomes a basic animation on its
// layer, under that property's key path, from the value presented now to
// the new model value. An animation interrupted half-way thus goes on from
// where it stands. Outside a block a set shows at once: it removes the
// running animation under that key. Blocks nest; the innermost one's
// duration applies. Main thread only.

#include "platform/quartzcore/CALayer.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace platform {

class UIViewAnimation {
public:
    struct Block {
        double duration;
        // The media time the block's animations run from.
        double beginTime;
    };

    // Runs `animations` as one block starting now, then, when given, calls
    // `completion` on the main run loop once `duration` has passed.
    static void run(double duration, const std::function<void()>& animations, std::function<void(bool)> completion);

    // The innermost block being run, or null.
    [[nodiscard]] static const Block* currentBlock();

    // Runs `change` on the layer's model and animates or settles each of
    // the key paths it may have changed, as the current block says.
    static void changeLayer(CALayer&, std::initializer_list<std::string_view> keyPaths, const std::function<void()>& change);
};

}
