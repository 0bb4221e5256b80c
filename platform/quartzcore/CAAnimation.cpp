#include "CAAnimation.h"

#include "platform/runtime/ClassBuilder.h"

#include <cmath>

namespace platform {

PLATFORM_DEFINE_CLASS(CAAnimation)

void CAAnimation::assertMutable() const
{
    PLATFORM_ASSERT(!isFrozen(), "animation changed after it was added to a layer");
}

void CAAnimation::setDuration(double duration)
{
    assertMutable();
    m_duration = duration;
}

void CAAnimation::setRepeatCount(float repeatCount)
{
    assertMutable();
    m_repeatCount = repeatCount;
}

void CAAnimation::setRemovedOnCompletion(bool removed)
{
    assertMutable();
    m_removedOnCompletion = removed;
}

void CAAnimation::setTimingFunction(RefPtr<CAMediaTimingFunction> function)
{
    assertMutable();
    m_timingFunction = std::move(function);
}

void CAAnimation::setBeginTime(double beginTime)
{
    assertMutable();
    m_beginTime = beginTime;
}

void CAAnimation::setFillMode(CAFillMode fillMode)
{
    assertMutable();
    m_fillMode = fillMode;
}

void CAAnimation::setSpeed(float speed)
{
    assertMutable();
    m_speed = speed;
}

void CAAnimation::setTimeOffset(double timeOffset)
{
    assertMutable();
    m_timeOffset = timeOffset;
}

void CAAnimation::freeze() { m_frozen.store(true, std::memory_order_release); }

double CAAnimation::localTime(double parentTime, double begin) const
{
    return (parentTime - begin) * m_speed + m_timeOffset;
}

double CAAnimation::activeDuration() const
{
    double runs = m_repeatCount > 0 ? static_cast<double>(m_repeatCount) : 1.0;
    return effectiveDuration() * runs;
}

bool CAAnimation::hasEndedAt(double parentTime, double begin) const
{
    return localTime(parentTime, begin) > activeDuration();
}

std::optional<double> CAAnimation::progressAt(double parentTime, double begin) const
{
    double duration = effectiveDuration();
    double time = localTime(parentTime, begin);
    double total = activeDuration();
    bool fillsBackwards = m_fillMode == CAFillMode::Backwards || m_fillMode == CAFillMode::Both;
    bool fillsForwards = m_fillMode == CAFillMode::Forwards || m_fillMode == CAFillMode::Both;

    double fraction;
    if (time < 0) {
        if (!fillsBackwards)
            return std::nullopt;
        fraction = 0;
    } else if (time >= total) {
        // Exactly at its end an animation shows its end value; later only a
        // forwards fill keeps it. A whole number of runs ends on a run's end,
        // a fractional one part-way through the last run.
        if (time > total && !fillsForwards)
            return std::nullopt;
        double rest = std::fmod(total, duration);
        fraction = rest > 0 ? rest / duration : 1;
    } else {
        // Each new run starts over from the beginning.
        fraction = std::fmod(time, duration) / duration;
    }
    return m_timingFunction ? m_timingFunction->evaluate(fraction) : fraction;
}

}
