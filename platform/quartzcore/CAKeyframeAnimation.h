#pragma once

// An animation through a list of values, each reached at its key time (a
// fraction of the run, 0 to 1, in rising order), moving linearly between
// neighbours. Without key times, or with a list of another length, the
// values are spread evenly over the run. The lists keep their number kinds.

#include "CAPropertyAnimation.h"
#include "CAValue.h"

#include <vector>

namespace platform {

class CAKeyframeAnimation final : public CAPropertyAnimation {
    PLATFORM_OBJECT(CAKeyframeAnimation, CAPropertyAnimation)
public:
    [[nodiscard]] static Ref<CAKeyframeAnimation> animationWithKeyPath(std::string keyPath);

    [[nodiscard]] const std::vector<CAValue>& values() const { return m_values; }
    void setValues(std::vector<CAValue>);
    [[nodiscard]] const std::vector<CAValue>& keyTimes() const { return m_keyTimes; }
    void setKeyTimes(std::vector<CAValue>);

    void apply(double progress, const CALayerState& model, CALayerState& presented) const override;

private:
    explicit CAKeyframeAnimation(std::string keyPath);
    [[nodiscard]] double keyTimeAt(std::size_t index) const;

    std::vector<CAValue> m_values;
    std::vector<CAValue> m_keyTimes;
};

}
