#pragma once

// The root of every platform object. It carries an atomic reference count
// (the halo's set-up task holds its layer from a pool thread) and knows its
// class in the runtime. When the count reaches zero the object is sent
// `dealloc` through its class's method table, so a hook on `dealloc` sees
// every teardown; the root's own `dealloc` runs the C++ destructor.
//
// A C++ class that the runtime should know by name says so with
// PLATFORM_OBJECT(Name, Superclass) in its body and PLATFORM_DEFINE_CLASS in
// its source file; any other subclass reports its nearest registered
// ancestor as its class.

#include "Ref.h"
#include "Runtime.h"

#include <atomic>
#include <string>

namespace platform {

class ClassBuilder;

class NSObject {
public:
    virtual ~NSObject();
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;

    void ref() const;
    void deref() const;
    [[nodiscard]] unsigned retainCount() const { return m_refCount.load(std::memory_order_relaxed); }

    // What "%@" prints.
    [[nodiscard]] virtual std::string description() const;

    [[nodiscard]] bool isKindOfClass(Class) const;
    [[nodiscard]] bool respondsToSelector(SEL) const;

    static Class classObject();
    [[nodiscard]] virtual Class runtimeClass() const { return classObject(); }

protected:
    NSObject() = default;

private:
    mutable std::atomic<unsigned> m_refCount { 1 };
};

// Declares the class to the runtime; put it first in the class body.
#define PLATFORM_OBJECT(Name, Superclass)                                          \
public:                                                                            \
    using Super = Superclass;                                                      \
    static ::platform::Class classObject();                                        \
    [[nodiscard]] ::platform::Class runtimeClass() const override { return classObject(); } \
                                                                                   \
private:

// Registers the class under its C++ name with the given methods, when first
// asked and at the latest when its library loads:
//   PLATFORM_DEFINE_CLASS(UIView, [](ClassBuilder& builder) { builder.method(...); })
#define PLATFORM_DEFINE_CLASS(Name, ...)                                           \
    ::platform::Class Name::classObject()                                          \
    {                                                                              \
        static ::platform::Class s_class = ::platform::ClassBuilder(#Name, Super::classObject()).describe(__VA_ARGS__).build(); \
        return s_class;                                                            \
    }                                                                              \
    [[maybe_unused]] static const ::platform::Class s_loadTimeClass##Name = Name::classObject();

}
