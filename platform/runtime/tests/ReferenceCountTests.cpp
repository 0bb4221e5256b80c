/*
 * Tests object lifetime under RefPtr, and the route by which the last release reaches dealloc.
 * Most tests note Animal's destruction counter first and compare differences, because the counter
 * is shared by every test in the process.
 */
#include "TestClasses.h"

#include "platform/runtime/MessageSend.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform::testing {

TEST(ReferenceCount, LastReleaseDestroysTheObject)
{
    int before = Animal::s_destroyed;
    {
        RefPtr<Animal> first = Animal::create();
        RefPtr<Animal> second = first;
        EXPECT_EQ(first->retainCount(), 2u);
        first = nullptr;
        EXPECT_EQ(Animal::s_destroyed, before);
    }
    EXPECT_EQ(Animal::s_destroyed, before + 1);
}

TEST(ReferenceCount, SelfAssignmentKeepsTheObject)
{
    int before = Animal::s_destroyed;
    RefPtr<Animal> animal = Animal::create();
    auto& alias = animal;
    animal = alias;
    // Moves the pointer onto itself through the alias; clearing the source after storing would
    // lose the object.
    animal = std::move(alias);
    ASSERT_TRUE(animal);
    EXPECT_EQ(animal->retainCount(), 1u);
    EXPECT_EQ(Animal::s_destroyed, before);
}

TEST(ReferenceCount, AssigningAnObjectKeptAliveOnlyByTheOldValue)
{
    // The new value is owned by the old one: releasing the old first would
    // destroy the new before it is stored.
    RefPtr<Animal> holder = Animal::create();
    // The temporary reference ends with this statement, leaving m_friend as the friend's only
    // owner.
    holder->m_friend = Animal::create().ptr();
    RefPtr<Animal> slot = holder;
    holder = nullptr;
    slot = RefPtr<Animal>(static_cast<Animal*>(slot->m_friend.get()));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->legs, 4);
}

TEST(ReferenceCount, CountsAtomicallyAcrossThreads)
{
    int before = Animal::s_destroyed;
    RefPtr<Animal> animal = Animal::create();
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // Capturing by value gives each thread its own reference. Eight threads make 10000 copies
        // each, so 80000 retain and release pairs must cancel out and leave a count of 1.
        threads.emplace_back([animal] {
            for (int j = 0; j < 10000; ++j)
                RefPtr<Animal> copy = animal;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(animal->retainCount(), 1u);
    animal = nullptr;
    EXPECT_EQ(Animal::s_destroyed, before + 1);
}

TEST(ReferenceCount, DeallocIsSentThroughTheMethodTable)
{
    // A replaced dealloc sees the teardown and decides when the object goes.
    static std::vector<NSObject*> s_seen;
    // Static, because a lambda turned into a plain function pointer cannot capture locals.
    static IMP s_original = nullptr;
    Class cls = objc_allocateClassPair(Animal::classObject(), "WatchedAnimal");
    objc_registerClassPair(cls);
    auto watching = +[](id self, SEL sel) {
        s_seen.push_back(self);
        callImplementation(s_original, self, sel);
    };
    // Must be read before the method is added. Afterwards the same look-up would find the watcher
    // itself, which would then call itself without end.
    s_original = class_getMethodImplementation(cls, selector("dealloc"));
    ASSERT_TRUE(class_addMethod(cls, selector("dealloc"), reinterpret_cast<IMP>(watching), "v@:"));

    struct Watched : Animal {
        // Dispatch starts from the class reported here, so the release finds the watcher before
        // the inherited dealloc.
        Class runtimeClass() const override { return objc_getClass("WatchedAnimal"); }
    };
    int before = Animal::s_destroyed;
    // Kept only for comparing; the object is gone by the time it is checked.
    NSObject* address = nullptr;
    {
        Ref<Watched> watched = adoptRef(*new Watched);
        address = watched.ptr();
    }
    ASSERT_EQ(s_seen.size(), 1u);
    EXPECT_EQ(s_seen[0], address);
    EXPECT_EQ(Animal::s_destroyed, before + 1);
}

}
