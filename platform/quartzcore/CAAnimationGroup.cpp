#include "CAAnimationGroup.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(CAAnimationGroup)

Ref<CAAnimationGroup> CAAnimationGroup::animation() { return adoptRef(*new CAAnimationGroup); }

void CAAnimationGroup::setAnimations(std::vector<Ref<CAAnimation>> animations)
{
    assertMutable();
    for ([[maybe_unused]] const auto& child : animations)
        PLATFORM_ASSERT(child.ptr() != this, "an animation group cannot hold itself");
    m_animations = std::move(animations);
}

void CAAnimationGroup::freeze()
{
    CAAnimation::freeze();
    for (const auto& child : m_animations)
        child->freeze();
}

void CAAnimationGroup::apply(double progress, const CALayerState& model, CALayerState& presented) const
{
    double localTime = progress * effectiveDuration();
    for (const auto& child : m_animations) {
        if (auto childProgress = child->progressAt(localTime, child->beginTime()))
            child->apply(*childProgress, model, presented);
    }
}

}
