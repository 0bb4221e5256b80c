#pragma once

// Describes a class to the runtime in one expression:
//   ClassBuilder("SBLockScreenView", UIView::classObject())
//       .method("layoutSubviews", +[](id self, SEL) { ... })
//       .ivar("_foregroundLockView", PLATFORM_IVAR_OFFSET(SBLockScreenView, m_foregroundLockView))
//       .build();
// Typed registration writes the type string and provides the stub that
// hooking an inherited method of that signature needs.

#include "Runtime.h"
#include "SuperStubs.h"
#include "TypeEncoding.h"

#include <cstddef>

namespace platform {

class ClassBuilder {
public:
    ClassBuilder(const char* name, Class superclass);

    template<typename R, typename... Args>
    ClassBuilder& method(const char* name, R (*imp)(id, SEL, Args...))
    {
        std::string types = methodTypeEncoding<R, Args...>();
        runtime_registerSuperStubMaker(types, &SuperStubs<R, Args...>::make);
        if (m_class)
            class_addMethod(m_class, selector(name), reinterpret_cast<IMP>(imp), types.c_str());
        return *this;
    }

    template<typename R, typename... Args>
    ClassBuilder& classMethod(const char* name, R (*imp)(Class, SEL, Args...))
    {
        if (m_class)
            class_addClassMethod(m_class, selector(name), reinterpret_cast<IMP>(imp), classMethodTypeEncoding<R, Args...>().c_str());
        return *this;
    }

    ClassBuilder& ivar(const char* name, std::ptrdiff_t offset, const char* types = "@");
    ClassBuilder& factory(InstanceFactory);

    template<typename Describe>
    ClassBuilder& describe(Describe&& describe)
    {
        describe(*this);
        return *this;
    }
    ClassBuilder& describe() { return *this; }

    // Registers the class; a name registered before keeps its first class.
    Class build();

private:
    Class m_class;
    Class m_existing { nullptr };
};

// The byte offset of a field, for describing it to the runtime. Our objects
// have a vtable, which makes offsetof conditionally supported; GCC and Clang
// give the right answer for single inheritance, which is all we use.
#define PLATFORM_IVAR_OFFSET(Type, member)                                   \
    ([]() -> std::ptrdiff_t {                                                \
        _Pragma("GCC diagnostic push")                                       \
        _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")             \
        return static_cast<std::ptrdiff_t>(offsetof(Type, member));          \
        _Pragma("GCC diagnostic pop")                                        \
    }())

}
