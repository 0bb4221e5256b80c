#include "CAKeyframeAnimation.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(CAKeyframeAnimation)

Ref<CAKeyframeAnimation> CAKeyframeAnimation::animationWithKeyPath(std::string keyPath)
{
    return adoptRef(*new CAKeyframeAnimation(std::move(keyPath)));
}

CAKeyframeAnimation::CAKeyframeAnimation(std::string keyPath)
    : CAPropertyAnimation(std::move(keyPath))
{
}

void CAKeyframeAnimation::setValues(std::vector<CAValue> values)
{
    assertMutable();
    m_values = std::move(values);
}

void CAKeyframeAnimation::setKeyTimes(std::vector<CAValue> keyTimes)
{
    assertMutable();
    m_keyTimes = std::move(keyTimes);
}

double CAKeyframeAnimation::keyTimeAt(std::size_t index) const
{
    if (m_keyTimes.size() == m_values.size())
        return m_keyTimes[index].doubleValue();
    return static_cast<double>(index) / static_cast<double>(m_values.size() - 1);
}

void CAKeyframeAnimation::apply(double progress, const CALayerState& model, CALayerState& presented) const
{
    if (m_values.empty() || !model.valueForKeyPath(keyPath()))
        return;
    std::size_t last = m_values.size() - 1;
    if (last == 0 || progress <= keyTimeAt(0)) {
        presented.setValueForKeyPath(keyPath(), m_values.front());
        return;
    }
    if (progress >= keyTimeAt(last)) {
        presented.setValueForKeyPath(keyPath(), m_values.back());
        return;
    }
    // The segment whose end lies past the progress; a segment of no length
    // is skipped, so its later value wins.
    std::size_t end = 1;
    while (end < last && keyTimeAt(end) <= progress)
        ++end;
    double start = keyTimeAt(end - 1);
    double length = keyTimeAt(end) - start;
    double fraction = length > 0 ? (progress - start) / length : 1;
    presented.setValueForKeyPath(keyPath(), interpolate(m_values[end - 1], m_values[end], fraction));
}

}
