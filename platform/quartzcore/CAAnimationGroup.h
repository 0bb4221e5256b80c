#pragma once

// Animations run together. The children's times are the group's local time:
// a child's begin time counts from the group's start, and the group's own
// timing curve warps that time before the children see it. A child whose
// duration is 0 runs 0.25 s, as anywhere. Later children win where two
// animate the same property. Children are never removed from the group.

#include "CAAnimation.h"

#include <vector>

namespace platform {

class CAAnimationGroup final : public CAAnimation {
    PLATFORM_OBJECT(CAAnimationGroup, CAAnimation)
public:
    [[nodiscard]] static Ref<CAAnimationGroup> animation();

    [[nodiscard]] const std::vector<Ref<CAAnimation>>& animations() const { return m_animations; }
    void setAnimations(std::vector<Ref<CAAnimation>>);

    void freeze() override;
    void apply(double progress, const CALayerState& model, CALayerState& presented) const override;

private:
    CAAnimationGroup() = default;

    std::vector<Ref<CAAnimation>> m_animations;
};

}
