#include "CABasicAnimation.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(CABasicAnimation)

Ref<CABasicAnimation> CABasicAnimation::animationWithKeyPath(std::string keyPath)
{
    return adoptRef(*new CABasicAnimation(std::move(keyPath)));
}

CABasicAnimation::CABasicAnimation(std::string keyPath)
    : CAPropertyAnimation(std::move(keyPath))
{
}

void CABasicAnimation::setFromValue(std::optional<CAValue> value)
{
    assertMutable();
    m_fromValue = std::move(value);
}

void CABasicAnimation::setToValue(std::optional<CAValue> value)
{
    assertMutable();
    m_toValue = std::move(value);
}

void CABasicAnimation::setByValue(std::optional<CAValue> value)
{
    assertMutable();
    m_byValue = std::move(value);
}

void CABasicAnimation::apply(double progress, const CALayerState& model, CALayerState& presented) const
{
    std::optional<CAValue> modelValue = model.valueForKeyPath(keyPath());
    if (!modelValue)
        return;
    std::optional<CAValue> from = m_fromValue;
    std::optional<CAValue> to = m_toValue;
    if (m_byValue && !(from && to)) {
        if (from)
            to = add(*from, *m_byValue);
        else if (to)
            from = subtract(*to, *m_byValue);
        else {
            from = modelValue;
            to = add(*modelValue, *m_byValue);
        }
    }
    presented.setValueForKeyPath(keyPath(), interpolate(from.value_or(*modelValue), to.value_or(*modelValue), progress));
}

}
