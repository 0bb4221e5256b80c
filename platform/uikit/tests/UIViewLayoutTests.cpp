/*
 * Checks when layoutIfNeeded runs layoutSubviews, in what order and by what route. Both view
 * classes write their passes to a log that the tests compare; one can have its method replaced in
 * the method table, the other can run a callback in the middle of a pass. A view starts out marked
 * for layout, a pass clears the mark, and setNeedsLayout or a new size sets it again.
 */
#include "UIKitTest.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/MessageSend.h"
#include "platform/uikit/UIView.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

// A registered view class, as SpringBoard's lock-screen view is, so its
// layoutSubviews can be replaced in its method table.
class HookedLayoutView : public UIView {
    PLATFORM_OBJECT(HookedLayoutView, UIView)
public:
    static Ref<HookedLayoutView> create() { return adoptRef(*new HookedLayoutView); }
    // Reached from the hook through the saved implementation, so "own" follows "hook" in the log.
    void layoutSubviews() override { log.push_back("own"); }
    std::vector<std::string> log;

private:
    HookedLayoutView()
        : UIView(CGRectMake(0, 0, 320, 568))
    {
    }
};

PLATFORM_DEFINE_CLASS(HookedLayoutView)

namespace {

class LayoutRecorder : public UIView {
public:
    static Ref<LayoutRecorder> create(std::string name, std::vector<std::string>& log) { return adoptRef(*new LayoutRecorder(std::move(name), log)); }
    void layoutSubviews() override
    {
        m_log.push_back(m_name);
        // Runs after the name is logged, so this view's entry comes before whatever the callback
        // causes.
        if (onLayout)
            onLayout();
    }
    std::function<void()> onLayout;

private:
    LayoutRecorder(std::string name, std::vector<std::string>& log)
        : UIView(CGRectMake(0, 0, 100, 100))
        , m_name(std::move(name))
        , m_log(log)
    {
    }
    std::string m_name;
    // Belongs to the test, which declares its log before the views so that it outlives them.
    std::vector<std::string>& m_log;
};

}

using UIViewLayout = UIKitTest;

TEST_F(UIViewLayout, LayoutPassesGoThroughTheMethodTable)
{
    // Static, because the replacement must convert to a plain function pointer and so cannot
    // capture anything.
    static IMP s_previous = nullptr;
    static SEL s_layoutSubviews = selector("layoutSubviews");
    // Looked up before the replacement. Afterwards the same lookup would find the hook, which
    // would then call itself without end.
    s_previous = class_getMethodImplementation(HookedLayoutView::classObject(), s_layoutSubviews);
    ASSERT_TRUE(s_previous);
    class_replaceMethod(HookedLayoutView::classObject(), s_layoutSubviews,
        reinterpret_cast<IMP>(+[](id self, SEL sel) {
            static_cast<HookedLayoutView*>(self)->log.push_back("hook");
            callImplementation<void>(s_previous, self, sel);
        }),
        "v@:");

    auto view = HookedLayoutView::create();
    view->layoutIfNeeded();
    EXPECT_EQ(view->log, (std::vector<std::string> { "hook", "own" })) << "a new view is laid out once";
    view->layoutIfNeeded();
    EXPECT_EQ(view->log.size(), 2u) << "nothing marked, no pass";

    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(view->log, (std::vector<std::string> { "hook", "own", "hook", "own" }));

    // A plain view has the same entry and answers it with its virtual.
    std::vector<std::string> log;
    auto plain = LayoutRecorder::create("plain", log);
    // Sent directly and not through layoutIfNeeded, so the pass does not depend on the view being
    // marked.
    msgSend(plain.ptr(), s_layoutSubviews);
    EXPECT_EQ(log, (std::vector<std::string> { "plain" }));
}

TEST_F(UIViewLayout, LaysOutParentsBeforeChildrenAndOnlyWhatIsMarked)
{
    std::vector<std::string> log;
    auto root = LayoutRecorder::create("root", log);
    auto child = LayoutRecorder::create("child", log);
    auto grandchild = LayoutRecorder::create("grandchild", log);
    root->addSubview(child);
    child->addSubview(grandchild);
    root->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string> { "root", "child", "grandchild" }));

    log.clear();
    child->setFrame(CGRectMake(0, 0, 50, 50)); // a new size asks for a pass
    root->setCenter(CGPointMake(1, 1)); // a move does not
    root->layoutIfNeeded();
    // The root is not marked and logs nothing, yet the walk still goes through it to the marked
    // child. The grandchild has no autoresizing mask, keeps its size and so stays unmarked.
    EXPECT_EQ(log, (std::vector<std::string> { "child" }));
}

TEST_F(UIViewLayout, ASubviewRemovedDuringAPassDoesNotBreakTheWalk)
{
    std::vector<std::string> log;
    auto root = LayoutRecorder::create("root", log);
    auto first = LayoutRecorder::create("first", log);
    auto second = LayoutRecorder::create("second", log);
    auto third = LayoutRecorder::create("third", log);
    root->addSubview(first);
    root->addSubview(second);
    root->addSubview(third);
    root->layoutIfNeeded();
    log.clear();

    // The first child's pass drops its sibling, the only holder of it.
    first->onLayout = [&] { root->subviews()[1]->removeFromSuperview(); };
    // Reassigning second below leaves the tree as the only holder of the old view. The raw pointer
    // may be used until the callback of first removes that view, and not after.
    UIView* secondPointer = second.ptr();
    second = LayoutRecorder::create("unused", log);
    first->setNeedsLayout();
    secondPointer->setNeedsLayout();
    third->setNeedsLayout();
    root->layoutIfNeeded();
    // The removal shifts third from index 2 to 1 during the walk, and it must still be visited
    // exactly once.
    EXPECT_EQ(log, (std::vector<std::string> { "first", "third" }));
    EXPECT_EQ(root->subviews().size(), 2u);

    // The root's own pass emptying its subviews.
    log.clear();
    root->onLayout = [&] {
        while (!root->subviews().empty())
            root->subviews().back()->removeFromSuperview();
    };
    root->setNeedsLayout();
    first->setNeedsLayout();
    root->layoutIfNeeded();
    // A view's own pass comes before the walk over its subviews, so first has left the tree by
    // then and is skipped although it is marked.
    EXPECT_EQ(log, (std::vector<std::string> { "root" }));
}

}
