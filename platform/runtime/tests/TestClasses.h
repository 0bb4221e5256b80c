#pragma once

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/NSObject.h"

namespace platform::testing {

// A small registered hierarchy: Animal <- Dog, with a field and a few methods.
class Animal : public NSObject {
    PLATFORM_OBJECT(Animal, NSObject)
public:
    static Ref<Animal> create() { return adoptRef(*new Animal); }
    ~Animal() override { ++s_destroyed; }

    int legs { 4 };
    RefPtr<NSObject> m_friend;
    static inline int s_destroyed = 0;

protected:
    Animal() = default;
};

class Dog : public Animal {
    PLATFORM_OBJECT(Dog, Animal)
public:
    static Ref<Dog> create() { return adoptRef(*new Dog); }

private:
    Dog() = default;
};

}
