/*
 * Keeps a layer's attached animations in one list, oldest first, and folds them over the model
 * state to give what is shown at a given time. Lookup, removal and listing scan that list by key.
 * Ended animations leave it only during present, so find and keys can still report them until
 * then.
 */
#include "CALayerAnimations.h"

#include <algorithm>

namespace platform {

void CALayerAnimations::add(Ref<CAAnimation> animation, std::string key, double mediaTime)
{
    // Done before the list takes its reference, so an animation is already frozen whenever present
    // plays it.
    animation->freeze();
    if (!key.empty())
        remove(key);
    // A begin time of 0 counts as unset: added at 12.5 it runs from 12.5, while an explicit 20
    // stays 20.
    double begin = animation->beginTime() != 0 ? animation->beginTime() : mediaTime;
    m_attached.push_back({ std::move(key), std::move(animation), begin });
}

RefPtr<CAAnimation> CALayerAnimations::find(std::string_view key) const
{
    if (key.empty())
        return nullptr;
    for (const auto& attached : m_attached) {
        if (attached.key == key)
            return attached.animation;
    }
    return nullptr;
}

std::optional<double> CALayerAnimations::beginTime(std::string_view key) const
{
    if (key.empty())
        return std::nullopt;
    for (const auto& attached : m_attached) {
        if (attached.key == key)
            return attached.beginTime;
    }
    return std::nullopt;
}

std::vector<std::string> CALayerAnimations::keys() const
{
    std::vector<std::string> keys;
    for (const auto& attached : m_attached) {
        if (!attached.key.empty())
            keys.push_back(attached.key);
    }
    return keys;
}

void CALayerAnimations::remove(std::string_view key)
{
    if (key.empty())
        return;
    std::erase_if(m_attached, [key](const Attached& attached) { return attached.key == key; });
}

CALayerState CALayerAnimations::present(const CALayerState& model, double time)
{
    std::erase_if(m_attached, [time](const Attached& attached) {
        return attached.animation->removedOnCompletion() && attached.animation->hasEndedAt(time, attached.beginTime);
    });
    CALayerState presented = model;
    for (const auto& attached : m_attached) {
        if (auto progress = attached.animation->progressAt(time, attached.beginTime))
            attached.animation->apply(*progress, model, presented);
    }
    return presented;
}

}
