#pragma once

// The halo: a layer drawn as a filled circle that, once made, pulses for
// ever on its own: every cycle it shrinks about its centre to nothing while
// it fades in. The pulse is built on the global queue and attached under
// "pulse" on the main queue, so it arrives on a later turn of the main run
// loop; until then, and between the tasks, the tasks keep the layer alive.

#include "platform/quartzcore/CAAnimationGroup.h"
#include "platform/quartzcore/CALayer.h"

class VelsornLayer final : public platform::CALayer {
public:
    // The plain layer constructor: null when the base initialisation fails.
    [[nodiscard]] static platform::RefPtr<VelsornLayer> layer();

    [[nodiscard]] platform::CGFloat radius() const { return m_radius; }
    // Sizes the circle around its unchanged position.
    void setRadius(platform::CGFloat);
    [[nodiscard]] double animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(double duration) { m_animationDuration = duration; }
    [[nodiscard]] double pulseInterval() const { return m_pulseInterval; }
    void setPulseInterval(double interval) { m_pulseInterval = interval; }
    [[nodiscard]] platform::RefPtr<platform::CAAnimationGroup> animationGroup() const { return m_animationGroup; }
    void setAnimationGroup(platform::RefPtr<platform::CAAnimationGroup> group) { m_animationGroup = std::move(group); }

    // Builds a new pulse into animationGroup; the set-up task's one job.
    void setupAnimationGroup();

private:
    VelsornLayer() = default;
    bool init() override;

    platform::CGFloat m_radius { 0 };
    double m_animationDuration { 0 };
    double m_pulseInterval { 0 };
    platform::RefPtr<platform::CAAnimationGroup> m_animationGroup;
};
