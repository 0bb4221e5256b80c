/*
 * Holds the key path an animation acts on; replacing it first passes assertMutable, so the check
 * precedes any change.
 */
#include "CAPropertyAnimation.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(CAPropertyAnimation)

CAPropertyAnimation::CAPropertyAnimation(std::string keyPath)
    : m_keyPath(std::move(keyPath))
{
}

void CAPropertyAnimation::setKeyPath(std::string keyPath)
{
    assertMutable();
    m_keyPath = std::move(keyPath);
}

}
