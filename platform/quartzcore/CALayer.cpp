#include "CALayer.h"

#include "MediaTime.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/MessageSend.h"

#include <algorithm>

namespace platform {

PLATFORM_DEFINE_CLASS(CALayer, [](ClassBuilder& builder) {
    builder.method("init", +[](id self, SEL) -> id { return self; });
})

RefPtr<CALayer> CALayer::layer() { return initializeLayer(adoptRef(*new CALayer)); }

CALayer::~CALayer()
{
    for (auto& sublayer : m_sublayers)
        sublayer->m_superlayer = nullptr;
}

bool CALayer::init()
{
    static SEL s_init = selector("init");
    IMP imp = class_getMethodImplementation(CALayer::classObject(), s_init);
    return imp && callImplementation<id>(imp, this, s_init);
}

void CALayer::assertCanHold([[maybe_unused]] const CALayer& layer) const
{
    for ([[maybe_unused]] const CALayer* ancestor = this; ancestor; ancestor = ancestor->m_superlayer)
        PLATFORM_ASSERT(ancestor != &layer, "a layer cannot be added to itself or to one of its own sublayers");
}

std::size_t CALayer::indexOfSublayer(const CALayer& layer) const
{
    auto found = std::find_if(m_sublayers.begin(), m_sublayers.end(), [&](const Ref<CALayer>& sublayer) { return sublayer.ptr() == &layer; });
    PLATFORM_ASSERT(found != m_sublayers.end(), "layer is not a sublayer");
    return static_cast<std::size_t>(found - m_sublayers.begin());
}

void CALayer::attach(Ref<CALayer> layer, std::size_t index)
{
    PLATFORM_ASSERT(!layer->m_superlayer, "layer attached twice");
    layer->m_superlayer = this;
    index = std::min(index, m_sublayers.size());
    m_sublayers.insert(m_sublayers.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
}

void CALayer::addSublayer(Ref<CALayer> layer)
{
    assertIsMainThread();
    assertCanHold(layer);
    layer->removeFromSuperlayer();
    attach(std::move(layer), m_sublayers.size());
}

void CALayer::insertSublayer(Ref<CALayer> layer, std::size_t index)
{
    assertIsMainThread();
    assertCanHold(layer);
    layer->removeFromSuperlayer();
    attach(std::move(layer), index);
}

void CALayer::insertSublayerBelow(Ref<CALayer> layer, CALayer* sibling)
{
    assertIsMainThread();
    if (!sibling)
        return insertSublayer(std::move(layer), 0);
    PLATFORM_ASSERT(sibling->m_superlayer == this, "inserted below a layer that is not a sublayer");
    if (layer.ptr() == sibling)
        return;
    assertCanHold(layer);
    layer->removeFromSuperlayer();
    attach(std::move(layer), indexOfSublayer(*sibling));
}

void CALayer::insertSublayerAbove(Ref<CALayer> layer, CALayer* sibling)
{
    assertIsMainThread();
    if (!sibling)
        return addSublayer(std::move(layer));
    PLATFORM_ASSERT(sibling->m_superlayer == this, "inserted above a layer that is not a sublayer");
    if (layer.ptr() == sibling)
        return;
    assertCanHold(layer);
    layer->removeFromSuperlayer();
    attach(std::move(layer), indexOfSublayer(*sibling) + 1);
}

void CALayer::removeFromSuperlayer()
{
    assertIsMainThread();
    CALayer* parent = std::exchange(m_superlayer, nullptr);
    if (!parent)
        return;
    // The superlayer may hold the last reference.
    Ref<CALayer> protect(*this);
    std::erase_if(parent->m_sublayers, [this](const Ref<CALayer>& sublayer) { return sublayer.ptr() == this; });
}

void CALayer::addAnimation(Ref<CAAnimation> animation, std::string key)
{
    addAnimation(std::move(animation), std::move(key), CACurrentMediaTime());
}

void CALayer::addAnimation(Ref<CAAnimation> animation, std::string key, double mediaTime)
{
    assertIsMainThread();
    m_animations.add(std::move(animation), std::move(key), mediaTime);
}

std::optional<CAValue> CALayer::presentationValue(std::string_view keyPath, double time)
{
    return presentation(time).valueForKeyPath(keyPath);
}

}
