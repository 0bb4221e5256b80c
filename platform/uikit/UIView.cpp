#include "UIView.h"

#include "platform/foundation/RunLoop.h"
#include "platform/quartzcore/CABasicAnimation.h"
#include "platform/quartzcore/CAMediaTimingFunction.h"
#include "platform/quartzcore/MediaTime.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/MessageSend.h"

#include <algorithm>

namespace platform {

PLATFORM_DEFINE_CLASS(UIView, [](ClassBuilder& builder) {
    builder.method("layoutSubviews", +[](id self, SEL) { static_cast<UIView*>(self)->layoutSubviews(); });
})

namespace {

// The durations of the animation blocks being run, innermost last. Views
// live on the main thread, so one list serves.
std::vector<double>& animationBlocks()
{
    static std::vector<double> s_blocks;
    return s_blocks;
}

CGPoint positionForFrame(const CGRect& frame, const CGPoint& anchor)
{
    return CGPointMake(frame.origin.x + frame.size.width * anchor.x, frame.origin.y + frame.size.height * anchor.y);
}

}

UIView::UIView(const CGRect& frame, Ref<CALayer> layer)
    : m_layer(std::move(layer))
{
    m_layer->setDelegate(this);
    m_layer->setFrame(frame);
}

UIView::UIView(const CGRect& frame)
    : UIView(frame, *CALayer::layer())
{
}

Ref<UIView> UIView::create(const CGRect& frame)
{
    return adoptRef(*new UIView(frame));
}

UIView::~UIView()
{
    for (auto& subview : m_subviews)
        subview->m_superview = nullptr;
    m_layer->setDelegate(nullptr);
}

void UIView::changeLayer(std::string_view key, const std::function<void()>& change)
{
    auto& blocks = animationBlocks();
    if (blocks.empty()) {
        change();
        m_layer->removeAnimationForKey(key);
        return;
    }
    double now = CACurrentMediaTime();
    auto from = m_layer->presentationValue(key, now);
    change();
    auto to = m_layer->valueForKeyPath(key);
    if (!from || !to)
        return;
    auto animation = CABasicAnimation::animationWithKeyPath(std::string(key));
    animation->setFromValue(from);
    animation->setToValue(to);
    animation->setDuration(blocks.back());
    animation->setTimingFunction(CAMediaTimingFunction::functionWithName(kCAMediaTimingFunctionEaseInEaseOut));
    m_layer->addAnimation(animation, std::string(key), now);
}

void UIView::setFrame(const CGRect& frame)
{
    CGSize oldSize = bounds().size;
    CGRect bounds = this->bounds();
    bounds.size = frame.size;
    changeLayer("bounds", [&] { m_layer->setBounds(bounds); });
    changeLayer("position", [&] { m_layer->setPosition(positionForFrame(frame, m_layer->anchorPoint())); });
    if (oldSize != frame.size)
        resizeSubviews(oldSize);
}

void UIView::setBounds(const CGRect& bounds)
{
    CGSize oldSize = this->bounds().size;
    changeLayer("bounds", [&] { m_layer->setBounds(bounds); });
    if (oldSize != bounds.size)
        resizeSubviews(oldSize);
}

void UIView::setCenter(const CGPoint& center)
{
    changeLayer("position", [&] { m_layer->setPosition(center); });
}

void UIView::setBackgroundColor(RefPtr<UIColor> color)
{
    m_backgroundColor = std::move(color);
    changeLayer("backgroundColor", [&] {
        m_layer->setBackgroundColor(m_backgroundColor ? std::optional(m_backgroundColor->CGColor()) : std::nullopt);
    });
}

void UIView::setAlpha(CGFloat alpha)
{
    changeLayer("opacity", [&] { m_layer->setOpacity(static_cast<float>(alpha)); });
}

bool UIView::isDescendantOfView(const UIView& ancestor) const
{
    for (const UIView* view = this; view; view = view->m_superview) {
        if (view == &ancestor)
            return true;
    }
    return false;
}

void UIView::addSubview(Ref<UIView> view)
{
    std::size_t count = m_subviews.size();
    if (view->m_superview == this)
        --count;
    attach(std::move(view), count);
}

void UIView::insertSubviewAtIndex(Ref<UIView> view, std::size_t index)
{
    std::size_t count = m_subviews.size() - (view->m_superview == this ? 1 : 0);
    PLATFORM_ASSERT(index <= count, "subview index past the end");
    attach(std::move(view), std::min(index, count));
}

void UIView::attach(Ref<UIView> view, std::size_t index)
{
    PLATFORM_ASSERT(!isDescendantOfView(view), "a view cannot be added to itself or to a view inside it");
    if (isDescendantOfView(view))
        return;
    view->removeFromSuperview();
    index = std::min(index, m_subviews.size());
    m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->m_superview = this;

    // The layer takes the same place among the subviews' layers; layers of
    // the view's own (a gradient, a halo) keep theirs.
    if (index + 1 < m_subviews.size())
        m_layer->insertSublayerBelow(view->layer(), &m_subviews[index + 1]->layer());
    else if (index > 0)
        m_layer->insertSublayerAbove(view->layer(), &m_subviews[index - 1]->layer());
    else
        m_layer->addSublayer(view->layer());
}

void UIView::removeFromSuperview()
{
    UIView* parent = m_superview;
    if (!parent)
        return;
    Ref<UIView> protect(*this);
    auto& siblings = parent->m_subviews;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const Ref<UIView>& v) { return v.ptr() == this; }), siblings.end());
    m_superview = nullptr;
    m_layer->removeFromSuperlayer();
}

bool UIView::pointInside(const CGPoint& point) const
{
    CGRect area = bounds();
    return area.size.width > 0 && area.size.height > 0 && point.x >= area.origin.x && point.y >= area.origin.y
        && point.x < area.origin.x + area.size.width && point.y < area.origin.y + area.size.height;
}

UIView* UIView::hitTest(const CGPoint& point)
{
    if (!m_userInteractionEnabled || isHidden() || alpha() < 0.01 || !pointInside(point))
        return nullptr;
    // A copy: a view may leave while its siblings are asked.
    auto subviews = m_subviews;
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        UIView& subview = *it;
        CGRect frame = subview.frame();
        CGRect innerBounds = subview.bounds();
        CGPoint inner = CGPointMake(point.x - frame.origin.x + innerBounds.origin.x, point.y - frame.origin.y + innerBounds.origin.y);
        if (UIView* hit = subview.hitTest(inner))
            return hit;
    }
    return this;
}

void UIView::resizeSubviews(const CGSize& oldSize)
{
    m_needsLayout = true;
    CGSize newSize = bounds().size;
    auto subviews = m_subviews;
    for (auto& subview : subviews)
        subview->autoresize(oldSize, newSize);
}

void UIView::autoresize(const CGSize& oldParentSize, const CGSize& newParentSize)
{
    if (m_autoresizingMask == UIViewAutoresizingNone)
        return;
    // The change in the parent's size is shared evenly by the flexible parts.
    auto share = [](double delta, bool before, bool size, bool after, double& origin, double& length) {
        int parts = before + size + after;
        if (!parts)
            return;
        double each = delta / parts;
        if (before)
            origin += each;
        if (size)
            length += each;
    };
    CGRect frame = this->frame();
    unsigned mask = m_autoresizingMask;
    share(newParentSize.width - oldParentSize.width, mask & UIViewAutoresizingFlexibleLeftMargin, mask & UIViewAutoresizingFlexibleWidth,
        mask & UIViewAutoresizingFlexibleRightMargin, frame.origin.x, frame.size.width);
    share(newParentSize.height - oldParentSize.height, mask & UIViewAutoresizingFlexibleTopMargin, mask & UIViewAutoresizingFlexibleHeight,
        mask & UIViewAutoresizingFlexibleBottomMargin, frame.origin.y, frame.size.height);
    setFrame(frame);
}

void UIView::layoutIfNeeded()
{
    if (m_needsLayout) {
        m_needsLayout = false;
        static SEL s_layoutSubviews = selector("layoutSubviews");
        Ref<UIView> protect(*this);
        msgSend(this, s_layoutSubviews);
    }
    auto subviews = m_subviews;
    for (auto& subview : subviews)
        subview->layoutIfNeeded();
}

void UIView::animateWithDuration(double duration, const std::function<void()>& animations)
{
    animateWithDuration(duration, animations, nullptr);
}

void UIView::animateWithDuration(double duration, const std::function<void()>& animations, std::function<void(bool)> completion)
{
    assertIsMainThread();
    struct Block {
        explicit Block(double duration) { animationBlocks().push_back(duration); }
        ~Block() { animationBlocks().pop_back(); }
    } block(duration);
    animations();
    if (completion)
        RunLoop::main().dispatchAfter(duration, [completion = std::move(completion)] { completion(true); });
}

}
