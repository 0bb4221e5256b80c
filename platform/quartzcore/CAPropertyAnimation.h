#pragma once

// An animation of one property of a layer, named by its key path
// ("opacity", "bounds.size.width", "transform.scale.xy").

#include "CAAnimation.h"

#include <string>

namespace platform {

class CAPropertyAnimation : public CAAnimation {
    PLATFORM_OBJECT(CAPropertyAnimation, CAAnimation)
public:
    [[nodiscard]] const std::string& keyPath() const { return m_keyPath; }
    void setKeyPath(std::string);

protected:
    explicit CAPropertyAnimation(std::string keyPath);

private:
    std::string m_keyPath;
};

}
