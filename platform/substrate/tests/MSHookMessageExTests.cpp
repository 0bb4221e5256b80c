/*
 * Exercises the hook on small class trees built at run time. The greet methods and their hooks
 * append to one shared log, so comparing the log with an expected list checks both which
 * implementations ran and in what order. Probe supplies instances of the built classes, and
 * msgSend drives them through the runtime's dispatch. The remaining tests cover arguments and
 * results, rejected calls and the teardown of an object.
 */
#include "platform/substrate/MSHookMessageEx.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/MessageSend.h"
#include "platform/runtime/NSObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::testing {

// Base <- Middle <- Leaf, and Sibling <- Base. Each test makes its own
// classes, since hooks cannot be taken back.
struct Hierarchy {
    Class base;
    Class middle;
    Class leaf;
    Class sibling;
};

// One log for the whole process, so a test that reads it clears it first.
std::vector<std::string>& calls()
{
    static std::vector<std::string> s_calls;
    return s_calls;
}

// An object whose runtime class is picked at creation, so one C++ type can stand for an instance
// of whichever class a test has built.
class Probe : public NSObject {
public:
    // adoptRef takes over the reference the new object starts with, so dropping the returned Ref
    // can be the last release.
    static Ref<Probe> create(Class cls) { return adoptRef(*new Probe(cls)); }
    Class runtimeClass() const override { return m_class; }

private:
    explicit Probe(Class cls)
        : m_class(cls)
    {
    }
    Class m_class;
};

// The prefix keeps class names distinct between tests, as classes are registered by name for the
// whole process.
Hierarchy makeHierarchy(const std::string& prefix)
{
    Hierarchy h;
    // greet and count are defined on the base alone, so hooking them on a lower class takes the
    // path for inherited methods. The plus sign turns each captureless lambda into a plain
    // function pointer.
    h.base = ClassBuilder((prefix + "Base").c_str(), NSObject::classObject())
                 .method("greet", +[](id, SEL) { calls().push_back("base"); })
                 .method("count", +[](id, SEL, int n) { return n + 1; })
                 .build();
    h.middle = ClassBuilder((prefix + "Middle").c_str(), h.base).build();
    h.leaf = ClassBuilder((prefix + "Leaf").c_str(), h.middle).build();
    h.sibling = ClassBuilder((prefix + "Sibling").c_str(), h.base).build();
    return h;
}

TEST(MSHookMessageEx, ReplacesAnOwnMethodAndKeepsTheOriginalInTheSlot)
{
    calls().clear();
    auto h = makeHierarchy("Own");
    // Static because a lambda used as a function pointer cannot capture, and because the hook
    // outlives the test body.
    static IMP s_original = nullptr;
    auto replacement = +[](id self, SEL sel) {
        calls().push_back("hook");
        callImplementation(s_original, self, sel);
    };
    MSHookMessageEx(h.base, selector("greet"), reinterpret_cast<IMP>(replacement), &s_original);
    ASSERT_NE(s_original, nullptr);

    // Sent to a leaf although the hook sits on the base: the replacement must reach subclasses
    // too.
    msgSend(Probe::create(h.leaf).ptr(), selector("greet"));
    EXPECT_EQ(calls(), (std::vector<std::string> { "hook", "base" }));
}

TEST(MSHookMessageEx, HookingAnInheritedMethodTouchesOnlyThatClassAndFollowsTheSuperclassLater)
{
    calls().clear();
    auto h = makeHierarchy("Inherited");
    static IMP s_middleOriginal = nullptr;
    auto middleHook = +[](id self, SEL sel) {
        calls().push_back("middle-hook");
        callImplementation(s_middleOriginal, self, sel);
    };
    // Middle has no greet of its own, so the slot receives a forwarding stub and the replacement
    // is added to Middle.
    MSHookMessageEx(h.middle, selector("greet"), reinterpret_cast<IMP>(middleHook), &s_middleOriginal);
    ASSERT_NE(s_middleOriginal, nullptr);

    msgSend(Probe::create(h.leaf).ptr(), selector("greet"));
    msgSend(Probe::create(h.sibling).ptr(), selector("greet"));
    // The leaf gives "middle-hook" then "base"; the sibling inherits straight from the base and
    // adds the last "base".
    EXPECT_EQ(calls(), (std::vector<std::string> { "middle-hook", "base", "base" }));

    // A hook put on the superclass afterwards is reached through the stub.
    calls().clear();
    static IMP s_baseOriginal = nullptr;
    auto baseHook = +[](id self, SEL sel) {
        calls().push_back("base-hook");
        callImplementation(s_baseOriginal, self, sel);
    };
    // The slot of the middle hook is not rewritten here. Its stub looks up the base's
    // implementation when called, which is how "base-hook" comes between the other two.
    MSHookMessageEx(h.base, selector("greet"), reinterpret_cast<IMP>(baseHook), &s_baseOriginal);
    msgSend(Probe::create(h.middle).ptr(), selector("greet"));
    EXPECT_EQ(calls(), (std::vector<std::string> { "middle-hook", "base-hook", "base" }));
}

TEST(MSHookMessageEx, TwoHooksChainWithTheLastInstalledRunningFirst)
{
    calls().clear();
    auto h = makeHierarchy("Chain");
    static IMP s_first = nullptr;
    static IMP s_second = nullptr;
    auto first = +[](id self, SEL sel) {
        calls().push_back("first");
        callImplementation(s_first, self, sel);
    };
    auto second = +[](id self, SEL sel) {
        calls().push_back("second");
        callImplementation(s_second, self, sel);
    };
    // The first hook gives Leaf a method of its own, with the stub in s_first. The second call
    // therefore finds an own method and takes that implementation, the first hook, as its
    // original.
    MSHookMessageEx(h.leaf, selector("greet"), reinterpret_cast<IMP>(first), &s_first);
    MSHookMessageEx(h.leaf, selector("greet"), reinterpret_cast<IMP>(second), &s_second);
    EXPECT_EQ(s_second, reinterpret_cast<IMP>(first));

    msgSend(Probe::create(h.leaf).ptr(), selector("greet"));
    EXPECT_EQ(calls(), (std::vector<std::string> { "second", "first", "base" }));
}

TEST(MSHookMessageEx, ArgumentsAndResultsPassThroughTheStub)
{
    auto h = makeHierarchy("Args");
    static IMP s_original = nullptr;
    // For 4 the base answers 4 + 1 = 5, which the hook doubles to 10. Middle lies above the hooked
    // class and still answers 5.
    auto doubling = +[](id self, SEL sel, int n) { return 2 * callImplementation<int>(s_original, self, sel, n); };
    MSHookMessageEx(h.leaf, selector("count"), reinterpret_cast<IMP>(doubling), &s_original);
    EXPECT_EQ(msgSend<int>(Probe::create(h.leaf).ptr(), selector("count"), 4), 10);
    EXPECT_EQ(msgSend<int>(Probe::create(h.middle).ptr(), selector("count"), 4), 5);
}

TEST(MSHookMessageEx, BadArgumentsLeaveTheSlotUntouchedWithOneWarning)
{
    auto h = makeHierarchy("Bad");
    auto replacement = +[](id, SEL) { };
    struct Case {
        // Serves both as the trace label and as the text the warning must contain.
        const char* name;
        Class cls;
        SEL sel;
        IMP imp;
    } cases[] = {
        { "null class", nullptr, selector("greet"), reinterpret_cast<IMP>(replacement) },
        { "unknown selector", h.leaf, selector("noSuchMethod"), reinterpret_cast<IMP>(replacement) },
        { "null replacement", h.leaf, selector("greet"), nullptr },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that is compared and never called; a write to the slot, even of null, would
        // change it.
        IMP slot = reinterpret_cast<IMP>(0x1);
        ::testing::internal::CaptureStderr();
        MSHookMessageEx(c.cls, c.sel, c.imp, &slot);
        std::string output = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(slot, reinterpret_cast<IMP>(0x1));
        // Each warning ends in one newline, so counting newlines counts warnings.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
        EXPECT_NE(output.find(c.name), std::string::npos);
    }
    // Leaf was the target of two rejected calls; its greet must still go straight to the base.
    calls().clear();
    msgSend(Probe::create(h.leaf).ptr(), selector("greet"));
    EXPECT_EQ(calls(), (std::vector<std::string> { "base" }));
}

TEST(MSHookMessageEx, ReplacedDeallocSeesTheLastRelease)
{
    // dealloc is inherited from the root class, as SpringBoard's views inherit it.
    static int s_deallocs = 0;
    static IMP s_original = nullptr;
    Class cls = ClassBuilder("HookedDeallocClass", NSObject::classObject()).build();
    auto replacement = +[](id self, SEL sel) {
        ++s_deallocs;
        callImplementation(s_original, self, sel);
    };
    MSHookMessageEx(cls, selector("dealloc"), reinterpret_cast<IMP>(replacement), &s_original);
    {
        // Two references to one object. Leaving the block drops both, and the hook must run at the
        // last release, not at each.
        auto probe = Probe::create(cls);
        RefPtr<Probe> second = probe.ptr();
    }
    EXPECT_EQ(s_deallocs, 1);
    { auto plain = Probe::create(NSObject::classObject()); }
    // The replacement was added to the derived class, so destroying a plain NSObject leaves the
    // count at 1.
    EXPECT_EQ(s_deallocs, 1);
}

}
