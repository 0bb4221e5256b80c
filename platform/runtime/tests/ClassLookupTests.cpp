/*
 * Tests the class registry through a two-level hierarchy, Animal and Dog, whose methods return
 * different constants so that a result shows which class answered. The tests cover look-up by
 * name, inherited fields and methods, the step from allocated to registered, and creation through
 * a factory. They share the process-wide registry, so classes made in one test remain for the
 * others.
 */
#include "TestClasses.h"

#include "platform/runtime/MessageSend.h"

#include <gtest/gtest.h>

namespace platform::testing {

PLATFORM_DEFINE_CLASS(Animal, [](ClassBuilder& builder) {
    builder.method("legs", +[](id self, SEL) { return static_cast<Animal*>(self)->legs; })
        .method("speak", +[](id, SEL) -> int { return 1; })
        .classMethod("kingdom", +[](Class, SEL) -> int { return 7; })
        .ivar("_friend", PLATFORM_IVAR_OFFSET(Animal, m_friend))
        .factory(+[]() -> RefPtr<NSObject> { return Animal::create(); });
})
PLATFORM_DEFINE_CLASS(Dog, [](ClassBuilder& builder) {
    // Dog overrides only "speak", giving 2 where Animal gives 1. It inherits "legs" and "_friend"
    // and sets no factory, which the tests below depend on.
    builder.method("speak", +[](id, SEL) -> int { return 2; });
})

TEST(Runtime, FindsRegisteredClassesByNameWithTheirSuperclass)
{
    Class dog = objc_getClass("Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog, Dog::classObject());
    EXPECT_EQ(class_getSuperclass(dog), objc_getClass("Animal"));
    EXPECT_EQ(class_getSuperclass(objc_getClass("Animal")), objc_getClass("NSObject"));
    EXPECT_EQ(NSClassFromString("NoSuchClass"), nullptr);
    EXPECT_STREQ(class_getName(dog), "Dog");
}

TEST(Runtime, ObjectReportsItsMostDerivedRegisteredClass)
{
    auto dog = Dog::create();
    EXPECT_EQ(object_getClass(dog.ptr()), Dog::classObject());
    EXPECT_TRUE(dog->isKindOfClass(Animal::classObject()));
    EXPECT_FALSE(Animal::create()->isKindOfClass(Dog::classObject()));
    EXPECT_EQ(object_getClass(nullptr), nullptr);
}

TEST(Runtime, FieldIsFoundAlongTheChainAndItsOffsetReadsTheValue)
{
    auto dog = Dog::create();
    auto buddy = Animal::create();
    dog->m_friend = buddy.ptr();

    // "_friend" is described on Animal only, so the search starting at Dog has to climb one level.
    Ivar ivar = class_getInstanceVariable(object_getClass(dog.ptr()), "_friend");
    ASSERT_NE(ivar, nullptr);
    auto* base = reinterpret_cast<char*>(dog.ptr());
    // Reads the RefPtr's storage as a raw object pointer, which works only while RefPtr keeps that
    // pointer at its very start.
    auto* field = *reinterpret_cast<NSObject**>(base + ivar_getOffset(ivar));
    EXPECT_EQ(field, buddy.ptr());
    EXPECT_EQ(class_getInstanceVariable(Dog::classObject(), "_enemy"), nullptr);
    EXPECT_EQ(class_getInstanceVariable(nullptr, "_friend"), nullptr);
}

TEST(Runtime, AddMethodFailsWithoutChangeWhenTheClassHasIt)
{
    Class dog = Dog::classObject();
    IMP before = class_getMethodImplementation(dog, selector("speak"));
    auto other = +[](id, SEL) -> int { return 99; };
    EXPECT_FALSE(class_addMethod(dog, selector("speak"), reinterpret_cast<IMP>(other), "i@:"));
    EXPECT_EQ(class_getMethodImplementation(dog, selector("speak")), before);

    // An inherited method does not count as the class's own.
    auto legs = +[](id, SEL) -> int { return 3; };
    // The new class has no methods of its own, so "legs" is found on Animal until the add below.
    // The name must be unused elsewhere, since a taken name gives null.
    Class fresh = objc_allocateClassPair(dog, "ThreeLeggedDog");
    objc_registerClassPair(fresh);
    EXPECT_TRUE(class_addMethod(fresh, selector("legs"), reinterpret_cast<IMP>(legs), "i@:"));
    EXPECT_EQ(class_getMethodImplementation(fresh, selector("legs")), reinterpret_cast<IMP>(legs));
    // The override lives in the subclass's table, so look-up from Dog still reaches Animal's
    // function.
    EXPECT_NE(class_getMethodImplementation(dog, selector("legs")), reinterpret_cast<IMP>(legs));
}

TEST(Runtime, ClassNameIsTakenOnce)
{
    EXPECT_EQ(objc_allocateClassPair(nullptr, "Dog"), nullptr);
    // Allocation alone reserves the name but does not publish the class.
    Class pending = objc_allocateClassPair(nullptr, "NotYetRegistered");
    EXPECT_EQ(objc_getClass("NotYetRegistered"), nullptr);
    objc_registerClassPair(pending);
    EXPECT_EQ(objc_getClass("NotYetRegistered"), pending);
}

TEST(Runtime, MakesInstancesByNameOnlyThroughTheClassOwnFactory)
{
    auto animal = class_createInstance(NSClassFromString("Animal"));
    ASSERT_TRUE(animal);
    EXPECT_EQ(object_getClass(animal.get()), Animal::classObject());
    // Animal's factory is not inherited: it would return an Animal where a Dog was asked for.
    EXPECT_FALSE(class_createInstance(Dog::classObject()));
    EXPECT_FALSE(class_createInstance(nullptr));
}

}
