/*
 * Turns changes to a layer's properties into basic animations or immediate changes, as a stack of
 * running blocks decides. `run` keeps a block on the stack while its callback executes, and
 * `changeLayer` reads the top one for duration and start time. The stack is one static without a
 * lock, hence the main-thread rule.
 */
#include "UIViewAnimation.h"

#include "platform/foundation/RunLoop.h"
#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/CAMediaTimingFunction.h"
#include "platform/quartzcore/MediaTime.h"

#include <optional>
#include <vector>

namespace platform {

namespace {

// The blocks being run, outermost first; only the main thread animates views.
std::vector<UIViewAnimation::Block>& blockStack()
{
    static std::vector<UIViewAnimation::Block> s_blocks;
    return s_blocks;
}

class BlockScope {
public:
    // The start time is read once, before the callback runs, so animations added directly in one
    // block start together however long the callback takes.
    explicit BlockScope(double duration) { blockStack().push_back({ duration, CACurrentMediaTime() }); }
    ~BlockScope() { blockStack().pop_back(); }
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;
};

Ref<CABasicAnimation> makeAnimation(std::string_view keyPath, const CAValue& from, const CAValue& to, double duration)
{
    auto animation = CABasicAnimation::animationWithKeyPath(std::string(keyPath));
    animation->setFromValue(from);
    animation->setToValue(to);
    animation->setDuration(duration);
    animation->setTimingFunction(CAMediaTimingFunction::functionWithName(kCAMediaTimingFunctionEaseInEaseOut));
    return animation;
}

}

void UIViewAnimation::run(double duration, const std::function<void()>& animations, std::function<void(bool)> completion)
{
    assertIsMainThread();
    {
        BlockScope scope(duration);
        if (animations)
            animations();
    }
    // The block has left the stack by now, so its delay counts from the end of the callback, not
    // from `beginTime`.
    if (completion)
        RunLoop::main().dispatchAfter(duration, [completion = std::move(completion)] { completion(true); });
}

const UIViewAnimation::Block* UIViewAnimation::currentBlock()
{
    // The pointer leads into the vector, so it holds only until a block starts or ends.
    auto& blocks = blockStack();
    return blocks.empty() ? nullptr : &blocks.back();
}

void UIViewAnimation::changeLayer(CALayer& layer, std::initializer_list<std::string_view> keyPaths, const std::function<void()>& change)
{
    const Block* block = currentBlock();
    // A block of no duration changes at once, as if there were none.
    if (!block || block->duration <= 0) {
        change();
        for (auto keyPath : keyPaths)
            layer.removeAnimationForKey(keyPath);
        return;
    }
    // The presented values have to be read before `change` runs; afterwards the old model value is
    // gone.
    double now = CACurrentMediaTime();
    std::vector<std::optional<CAValue>> presented;
    for (auto keyPath : keyPaths)
        presented.push_back(layer.presentationValue(keyPath, now));
    change();
    auto from = presented.begin();
    for (auto keyPath : keyPaths) {
        auto to = layer.valueForKeyPath(keyPath);
        // A key path lacking a start or end value gets no animation; `from` still advances to stay
        // in step with `keyPaths`.
        if (!*from || !to) {
            ++from;
            continue;
        }
        // Already showing the new value: nothing to move, and nothing may
        // carry the layer away from it.
        if (**from == *to)
            layer.removeAnimationForKey(keyPath);
        else
            layer.addAnimation(makeAnimation(keyPath, **from, *to, block->duration), std::string(keyPath), block->beginTime);
        ++from;
    }
}

}
