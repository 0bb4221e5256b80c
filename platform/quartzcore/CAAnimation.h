#pragma once

// The base of every animation: its timing. An animation runs for `duration`
// seconds of its own time, `repeatCount` times, starting at `beginTime` of its
// parent's time (a layer's media time, or a group's local time for a child).
// At a given parent time it is before its start, active, at its end, or past
// it; it presents a value while active and at its end, and outside that only
// where its fill mode holds it. Within one run, the timing curve warps the
// elapsed fraction before the value is computed.
//
// A layer freezes an animation when it is added: from then on the animation
// does not change, so one object may sit on several layers, and a setter
// called on it stops a debug build.

#include "CALayerState.h"
#include "CAMediaTimingFunction.h"

#include "platform/runtime/NSObject.h"

#include <atomic>
#include <optional>

namespace platform {

enum class CAFillMode {
    Removed, // presents nothing outside its active time
    Forwards, // holds its end value after it ends
    Backwards, // shows its start value before it begins
    Both,
};

class CAAnimation : public NSObject {
    PLATFORM_OBJECT(CAAnimation, NSObject)
public:
    // What a duration of 0 stands for.
    static constexpr double defaultDuration = 0.25;

    // Seconds of one run; 0 means 0.25.
    [[nodiscard]] double duration() const { return m_duration; }
    void setDuration(double);
    [[nodiscard]] double effectiveDuration() const { return m_duration > 0 ? m_duration : defaultDuration; }

    // Runs in all; 0 means once, infinity (HUGE_VALF) forever, a fraction stops part-way.
    [[nodiscard]] float repeatCount() const { return m_repeatCount; }
    void setRepeatCount(float);

    // Whether a layer drops the animation once it has ended.
    [[nodiscard]] bool removedOnCompletion() const { return m_removedOnCompletion; }
    void setRemovedOnCompletion(bool);

    // Curve applied to each run; null is linear.
    [[nodiscard]] RefPtr<CAMediaTimingFunction> timingFunction() const { return m_timingFunction; }
    void setTimingFunction(RefPtr<CAMediaTimingFunction>);

    // Start in the parent's time. On a layer, 0 means the media time at which it is added.
    [[nodiscard]] double beginTime() const { return m_beginTime; }
    void setBeginTime(double);

    [[nodiscard]] CAFillMode fillMode() const { return m_fillMode; }
    void setFillMode(CAFillMode);

    // Own seconds per parent second.
    [[nodiscard]] float speed() const { return m_speed; }
    void setSpeed(float);

    // Own seconds added after scaling by speed, as if the animation had started that much earlier.
    [[nodiscard]] double timeOffset() const { return m_timeOffset; }
    void setTimeOffset(double);

    // Called by a layer when the animation is added; a group freezes its children too.
    virtual void freeze();
    [[nodiscard]] bool isFrozen() const { return m_frozen.load(std::memory_order_acquire); }

    // The curve-warped fraction of the current run (0 to 1) at `parentTime`
    // for an animation that starts at `begin`, or none when it presents
    // nothing then.
    [[nodiscard]] std::optional<double> progressAt(double parentTime, double begin) const;
    // Whether `parentTime` lies past the animation's end (at the end it still counts as running).
    [[nodiscard]] bool hasEndedAt(double parentTime, double begin) const;

    // Writes what the animation shows at `progress` into `presented`. `model`
    // gives the layer's own values, which stand in for a missing start or end.
    virtual void apply(double progress, const CALayerState& model, CALayerState& presented) const = 0;

protected:
    CAAnimation() = default;
    void assertMutable() const;

private:
    [[nodiscard]] double localTime(double parentTime, double begin) const;
    [[nodiscard]] double activeDuration() const;

    double m_duration { 0 };
    float m_repeatCount { 0 };
    bool m_removedOnCompletion { true };
    RefPtr<CAMediaTimingFunction> m_timingFunction;
    double m_beginTime { 0 };
    CAFillMode m_fillMode { CAFillMode::Removed };
    float m_speed { 1 };
    double m_timeOffset { 0 };
    std::atomic<bool> m_frozen { false };
};

}
