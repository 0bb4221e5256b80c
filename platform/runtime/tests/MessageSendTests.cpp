/*
 * Tests sending messages by selector: which class in the chain answers, what comes back when
 * nobody does, and how C++ signatures turn into type strings.
 */
#include "TestClasses.h"

#include "platform/runtime/MessageSend.h"

#include <gtest/gtest.h>

namespace platform::testing {

TEST(MessageSend, DispatchesAlongTheSuperclassChain)
{
    auto dog = Dog::create();
    dog->legs = 3;
    EXPECT_EQ(msgSend<int>(dog.ptr(), selector("speak")), 2);
    EXPECT_EQ(msgSend<int>(dog.ptr(), selector("legs")), 3);
    EXPECT_EQ(msgSend<int>(Animal::create().ptr(), selector("speak")), 1);
}

TEST(MessageSend, SuperSendStartsAboveTheGivenClass)
{
    auto dog = Dog::create();
    // The search begins at Dog's superclass, so Dog's own 2 is skipped and Animal's 1 is returned.
    EXPECT_EQ(msgSendSuper<int>(dog.ptr(), Dog::classObject(), selector("speak")), 1);
}

TEST(MessageSend, MessageToNullOrUnknownSelectorGivesZero)
{
    EXPECT_EQ(msgSend<int>(nullptr, selector("speak")), 0);
    EXPECT_EQ(msgSend<NSObject*>(nullptr, selector("friend")), nullptr);
    EXPECT_FALSE(msgSend<bool>(Dog::create().ptr(), selector("fly")));
    EXPECT_EQ(msgSend<double>(Dog::create().ptr(), selector("weight")), 0.0);
    // There is no result to compare here; the test only needs the call to return.
    msgSend(nullptr, selector("dealloc"));
}

TEST(MessageSend, ClassMessagesAreInheritedAndNullClassGivesZero)
{
    EXPECT_EQ(msgSendClass<int>(Dog::classObject(), selector("kingdom")), 7);
    EXPECT_EQ(msgSendClass<int>(objc_getClass("NoSuchController"), selector("sharedController")), 0);
    EXPECT_EQ(msgSendClass<int>(Dog::classObject(), selector("unknown")), 0);
}

TEST(TypeEncoding, DescribesSignatures)
{
    EXPECT_EQ((methodTypeEncoding<void>()), "v@:");
    EXPECT_EQ((methodTypeEncoding<bool>()), "B@:");
    EXPECT_EQ((methodTypeEncoding<void, Dog*>()), "v@:@");
    // The result comes first, "f", then the receiver and selector, "@:", then the arguments in
    // order: double "d", SEL ":" and Class "#".
    EXPECT_EQ((methodTypeEncoding<float, double, SEL, Class>()), "f@:d:#");
}

}
