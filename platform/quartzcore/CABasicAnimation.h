#pragma once

// An animation from one value to another, straight along the way the timing
// curve sets. Of `fromValue`, `toValue` and `byValue`, any one or two may be
// given: from and to as given; from and by go to from + by; by and to start
// at to - by; from alone or to alone runs between it and the layer's model
// value; by alone runs from the model value to model + by. All three: by is
// ignored.

#include "CAPropertyAnimation.h"
#include "CAValue.h"

#include <optional>

namespace platform {

class CABasicAnimation final : public CAPropertyAnimation {
    PLATFORM_OBJECT(CABasicAnimation, CAPropertyAnimation)
public:
    [[nodiscard]] static Ref<CABasicAnimation> animationWithKeyPath(std::string keyPath);

    [[nodiscard]] const std::optional<CAValue>& fromValue() const { return m_fromValue; }
    void setFromValue(std::optional<CAValue>);
    [[nodiscard]] const std::optional<CAValue>& toValue() const { return m_toValue; }
    void setToValue(std::optional<CAValue>);
    [[nodiscard]] const std::optional<CAValue>& byValue() const { return m_byValue; }
    void setByValue(std::optional<CAValue>);

    void apply(double progress, const CALayerState& model, CALayerState& presented) const override;

private:
    explicit CABasicAnimation(std::string keyPath);

    std::optional<CAValue> m_fromValue;
    std::optional<CAValue> m_toValue;
    std::optional<CAValue> m_byValue;
};

}
