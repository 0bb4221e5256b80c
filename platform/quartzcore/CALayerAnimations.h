#pragma once

// The animations attached to one layer, in the order they were added, each
// with the media time it runs from. A key names at most one animation: a new
// one under a taken key replaces the old, and goes last. An empty key is no
// name: such animations are never replaced and not listed among the keys.

#include "CAAnimation.h"
#include "CALayerState.h"

#include "platform/runtime/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CALayerAnimations {
public:
    void add(Ref<CAAnimation>, std::string key, double mediaTime);
    [[nodiscard]] RefPtr<CAAnimation> find(std::string_view key) const;
    [[nodiscard]] std::optional<double> beginTime(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> keys() const;
    void remove(std::string_view key);
    void removeAll() { m_attached.clear(); }
    [[nodiscard]] bool isEmpty() const { return m_attached.empty(); }

    // Drops the animations that have ended by `time` and go on completion,
    // then applies the others to a copy of `model`, oldest first, so the
    // newest wins where two animate the same property.
    [[nodiscard]] CALayerState present(const CALayerState& model, double time);

private:
    struct Attached {
        std::string key;
        Ref<CAAnimation> animation;
        double beginTime;
    };

    std::vector<Attached> m_attached;
};

}
