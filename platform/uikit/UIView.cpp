/*
 * Keeps a tree of views in step with a tree of layers. Setters for geometry, background and alpha
 * write to the layer through UIViewAnimation::changeLayer(), naming the layer properties they
 * touch; a new bounds size also asks for layout and resizes subviews by their masks. A view holds
 * references to its subviews, while m_superview is only a back pointer, so attaching, removing and
 * destroying must each keep both sides right. layoutIfNeeded() then walks down the tree and sends
 * layoutSubviews to the views marked for it.
 */
#include "UIView.h"

#include "UIViewAnimation.h"

#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/MessageSend.h"

#include <algorithm>
#include <utility>

namespace platform {

PLATFORM_DEFINE_CLASS(UIView, [](ClassBuilder& builder) {
    // The runtime's entry to the virtual, so a replaced method sees every pass.
    builder.method("layoutSubviews", +[](id self, SEL) { static_cast<UIView*>(self)->layoutSubviews(); });
})

namespace {

Ref<CALayer> makePlainLayer()
{
    RefPtr<CALayer> layer = CALayer::layer();
    PLATFORM_ASSERT(layer, "a view's layer failed to initialise");
    return *layer;
}

// `point` in the view's superview's coordinates, in the view's own.
CGPoint pointInSubview(const UIView& subview, const CGPoint& point)
{
    // With a frame at (10, 20) and a bounds origin of (0, 50), the superview's point (15, 30)
    // becomes (5, 60).
    CGRect frame = subview.frame();
    CGPoint origin = subview.bounds().origin;
    return { point.x - frame.origin.x + origin.x, point.y - frame.origin.y + origin.y };
}

}

Ref<UIView> UIView::create(const CGRect& frame) { return adoptRef(*new UIView(frame)); }

UIView::UIView(const CGRect& frame)
    : UIView(frame, makePlainLayer())
{
}

UIView::UIView(const CGRect& frame, Ref<CALayer> layer)
    : m_layer(std::move(layer))
{
    m_layer->setDelegate(this);
    // A new view takes its frame as it is, never animated.
    m_layer->setFrame(frame);
}

UIView::~UIView()
{
    for (auto& subview : m_subviews) {
        // A subview held elsewhere outlives this view, so its back pointer must not be left
        // dangling.
        subview->m_superview = nullptr;
        // A layer that has since been moved under another parent is left where it is.
        if (subview->m_layer->superlayer() == m_layer.ptr())
            subview->m_layer->removeFromSuperlayer();
    }
    // The layer may be held elsewhere too and must not call back into a destroyed view.
    m_layer->setDelegate(nullptr);
}

void UIView::setFrame(const CGRect& frame)
{
    // Taken before the change, since autoresizing needs both sizes. A frame that only moves the
    // view leaves the size equal and skips that work.
    CGSize oldSize = bounds().size;
    UIViewAnimation::changeLayer(m_layer, { "bounds", "position" }, [&] { m_layer->setFrame(frame); });
    if (bounds().size != oldSize)
        boundsSizeDidChange(oldSize);
}

void UIView::setBounds(const CGRect& bounds)
{
    CGSize oldSize = this->bounds().size;
    UIViewAnimation::changeLayer(m_layer, { "bounds" }, [&] { m_layer->setBounds(bounds); });
    if (bounds.size != oldSize)
        boundsSizeDidChange(oldSize);
}

void UIView::setCenter(const CGPoint& center)
{
    UIViewAnimation::changeLayer(m_layer, { "position" }, [&] { m_layer->setPosition(center); });
}

void UIView::setBackgroundColor(RefPtr<UIColor> color)
{
    m_backgroundColor = std::move(color);
    // Stays empty for a null colour, which leaves the layer with no background.
    std::optional<CGColor> layerColor;
    if (m_backgroundColor)
        layerColor = m_backgroundColor->CGColor();
    UIViewAnimation::changeLayer(m_layer, { "backgroundColor" }, [&] { m_layer->setBackgroundColor(layerColor); });
}

void UIView::setAlpha(CGFloat alpha)
{
    UIViewAnimation::changeLayer(m_layer, { "opacity" }, [&] { m_layer->setOpacity(static_cast<float>(alpha)); });
}

void UIView::setContentMode(UIViewContentMode mode)
{
    m_contentMode = mode;
    m_layer->setContentsGravity(contentsGravityForContentMode(mode));
}

void UIView::boundsSizeDidChange(const CGSize& oldSize)
{
    // Comes before the early return, so a view that does not autoresize its subviews still gets a
    // layout pass.
    setNeedsLayout();
    if (!m_autoresizesSubviews)
        return;
    CGSize newSize = bounds().size;
    // A copy: resizing a subview must not disturb the walk.
    auto subviews = m_subviews;
    for (auto& subview : subviews) {
        // setFrame() leads back here for the subview when its size changes, so the resizing runs
        // down the tree.
        if (subview->m_autoresizingMask != UIViewAutoresizingNone)
            subview->setFrame(autoresizedFrame(subview->frame(), subview->m_autoresizingMask, oldSize, newSize));
    }
}

void UIView::assertCanHold([[maybe_unused]] const UIView& view) const
{
    // Starts at this view, which catches adding a view to itself. A cycle would make every walk up
    // the superviews endless.
    for ([[maybe_unused]] const UIView* ancestor = this; ancestor; ancestor = ancestor->m_superview)
        PLATFORM_ASSERT(ancestor != &view, "a view cannot be added to itself or to one of its own subviews");
}

bool UIView::isDescendantOfView(const UIView* view) const
{
    // A view counts as its own descendant. Null gives false, as the loop ends before comparing it.
    for (const UIView* ancestor = this; ancestor; ancestor = ancestor->m_superview) {
        if (ancestor == view)
            return true;
    }
    return false;
}

void UIView::addSubview(Ref<UIView> view)
{
    assertIsMainThread();
    assertCanHold(view);
    // Taken out first, so a view already here moves to the front instead of being listed twice;
    // the size on the next line is then the count without it.
    view->removeFromSuperview();
    attachSubview(std::move(view), m_subviews.size());
}

void UIView::insertSubviewAtIndex(Ref<UIView> view, std::size_t index)
{
    assertIsMainThread();
    assertCanHold(view);
    // The index counts places with the view itself already taken out. With A, B and C, moving A
    // leaves two others, so index 2 is the highest and gives B, C, A.
    [[maybe_unused]] std::size_t others = m_subviews.size() - (view->m_superview == this ? 1 : 0);
    PLATFORM_ASSERT(index <= others, "subview index past the end");
    view->removeFromSuperview();
    // The clamp keeps the insertion inside the vector even where the assertion does not stop a
    // larger index.
    attachSubview(std::move(view), std::min(index, m_subviews.size()));
}

void UIView::attachSubview(Ref<UIView> view, std::size_t index)
{
    // The layer goes where the view goes: behind the layer of the subview
    // it is put behind, or in front of everything.
    CALayer& sublayer = view->layer();
    // The neighbour's layer is a usable mark only while it is still a sublayer of this one;
    // otherwise the new layer goes in front.
    if (index < m_subviews.size() && m_subviews[index]->layer().superlayer() == m_layer.ptr())
        m_layer->insertSublayerBelow(sublayer, &m_subviews[index]->layer());
    else
        m_layer->addSublayer(sublayer);
    view->m_superview = this;
    view->setNeedsLayout();
    // Last, because the move empties `view`, which the lines above still use.
    m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(index), std::move(view));
}

void UIView::removeFromSuperview()
{
    assertIsMainThread();
    // Also makes a second call harmless: it finds no parent and returns.
    UIView* parent = std::exchange(m_superview, nullptr);
    if (!parent)
        return;
    // The superview may hold the last reference.
    Ref<UIView> protect(*this);
    std::erase_if(parent->m_subviews, [this](const Ref<UIView>& subview) { return subview.ptr() == this; });
    if (m_layer->superlayer() == parent->m_layer.ptr())
        m_layer->removeFromSuperlayer();
}

bool UIView::pointInside(const CGPoint& point) const { return CGRectContainsPoint(bounds(), point); }

// Finds the frontmost view under the point by asking subviews from last to first, each in its own
// coordinates, and answers with itself when none is hit. A view that fails the first test hides
// its whole subtree, so a part of a subview that sticks out of these bounds is not hit.
UIView* UIView::hitTest(const CGPoint& point)
{
    // Opacity is a 32-bit float, so the threshold is too: alpha 0.01 itself is hit.
    if (isHidden() || !m_userInteractionEnabled || m_layer->opacity() < 0.01f || !pointInside(point))
        return nullptr;
    // The copy holds references, so the walk stays valid if an overridden hitTest() changes the
    // subviews.
    auto subviews = m_subviews;
    for (auto subview = subviews.rbegin(); subview != subviews.rend(); ++subview) {
        if (UIView* hit = (*subview)->hitTest(pointInSubview(*subview, point)))
            return hit;
    }
    return this;
}

// Empty by default; subclasses override it to place their subviews.
void UIView::layoutSubviews() { }

void UIView::layoutIfNeeded()
{
    assertIsMainThread();
    Ref<UIView> protect(*this);
    // Cleared before the pass, so a request for layout made during it is kept for the next call
    // instead of being wiped.
    if (std::exchange(m_needsLayout, false)) {
        static SEL s_layoutSubviews = selector("layoutSubviews");
        // Sent as a message, because a direct virtual call would miss a method replaced in the
        // runtime.
        msgSend(this, s_layoutSubviews);
    }
    // A copy: a pass may remove views; those no longer here are skipped.
    auto subviews = m_subviews;
    // Done even when this view needed no pass, since a subview may be marked on its own.
    for (auto& subview : subviews) {
        if (subview->m_superview == this)
            subview->layoutIfNeeded();
    }
}

// The same as the form below, with no completion to call.
void UIView::animateWithDuration(double duration, std::function<void()> animations)
{
    UIViewAnimation::run(duration, animations, nullptr);
}

void UIView::animateWithDuration(double duration, std::function<void()> animations, std::function<void(bool)> completion)
{
    UIViewAnimation::run(duration, animations, std::move(completion));
}

}
