/*
 * Sets up a circular layer and prepares its endless pulse away from the main thread.
 * Initialisation stores the timing values and then queues the set-up task, which builds the
 * animation group from them and passes the layer on to the main queue, where the group is
 * attached. The values must be in place before the task is queued, because it may run at once on
 * another thread.
 */
#include "VelsornLayer.h"

#include "ChargingBuild.h"

#include "platform/foundation/Dispatch.h"
#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/CAKeyframeAnimation.h"
#include "platform/quartzcore/CAMediaTimingFunction.h"
#include "platform/uikit/UIScreen.h"

#include <cmath>

using namespace platform;

RefPtr<VelsornLayer> VelsornLayer::layer()
{
    return initializeLayer(adoptRef(*new VelsornLayer));
}

bool VelsornLayer::init()
{
    if (!CALayer::init())
        return false;
    setContentsScale(UIScreen::mainScreen().scale());
    // Keeps the circle invisible until the pulse is attached; the animation alone gives it
    // opacity.
    setOpacity(0);
    // A starting size; the charging view sets its own radius afterwards.
    setRadius(60);
    setAnimationDuration(3);
    setPulseInterval(0);
    setBackgroundColor(ChargingBuild::haloColor);

    // Each task holds the layer until it has run; the set-up task hands its
    // reference on, so the last release happens on the main thread.
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [self = Ref<VelsornLayer>(*this)]() mutable {
        self->setupAnimationGroup();
        dispatch_async(dispatch_get_main_queue(), [self = std::move(self)] {
            if (auto group = self->animationGroup())
                self->addAnimation(*group, "pulse");
        });
    });
    return true;
}

void VelsornLayer::setRadius(CGFloat radius)
{
    m_radius = radius;
    // Taken before the resize and set again after it, so the circle keeps its centre. A radius of
    // 90 gives bounds of 180 x 180, and the equal corner radius rounds them to a full circle.
    CGPoint position = this->position();
    setBounds(CGRectMake(0, 0, 2 * m_radius, 2 * m_radius));
    setCornerRadius(m_radius);
    setPosition(position);
}

void VelsornLayer::setupAnimationGroup()
{
    auto curve = CAMediaTimingFunction::functionWithName(kCAMediaTimingFunctionDefault);

    auto group = CAAnimationGroup::animation();
    setAnimationGroup(group.ptr());
    // The interval lengthens the group but not the animations inside it. With an interval of 1 a
    // cycle would last 4 s, and for the last second the layer would fall back to its own opacity
    // of 0; with 0 the pulses follow without a gap.
    group->setDuration(animationDuration() + pulseInterval());
    group->setRepeatCount(HUGE_VALF);
    group->setRemovedOnCompletion(false);
    group->setTimingFunction(curve);

    auto scale = CABasicAnimation::animationWithKeyPath("transform.scale.xy");
    scale->setFromValue(CAValue(1.0));
    scale->setToValue(CAValue(0.0));
    scale->setDuration(animationDuration());

    auto opacity = CAKeyframeAnimation::animationWithKeyPath("opacity");
    opacity->setDuration(animationDuration());
    opacity->setValues({ CAValue(0), CAValue(0.3), CAValue(0.45) });
    // Fractions of the duration: at 3 s, the quick rise to 0.3 takes 0.6 s and the slow one to
    // 0.45 the remaining 2.4 s.
    opacity->setKeyTimes({ CAValue(0), CAValue(0.2), CAValue(1) });
    opacity->setRemovedOnCompletion(false);

    group->setAnimations({ scale, opacity });
}
