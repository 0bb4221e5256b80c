#pragma once

// For hooking a method that a class only inherits: a function of the
// method's own signature that calls the superclass's implementation as it
// stands at the moment of each call, so hooks put on the superclass later
// are still reached. A function pointer carries no context, so each
// signature has a fixed pool of such functions, one per hooked class.

#include "MessageSend.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <utility>

namespace platform {

template<typename R, typename... Args>
class SuperStubs {
public:
    static constexpr std::size_t capacity = 64;

    static IMP make(Class hookedClass)
    {
        std::size_t index = s_used.fetch_add(1);
        if (index >= capacity) {
            std::fprintf(stderr, "runtime: no stub left for hooking an inherited method of %s\n", class_getName(hookedClass));
            return nullptr;
        }
        s_classes[index].store(hookedClass);
        return reinterpret_cast<IMP>(table()[index]);
    }

private:
    using Function = R (*)(id, SEL, MessageArgument<Args>...);

    template<std::size_t I>
    static R call(id receiver, SEL sel, MessageArgument<Args>... args)
    {
        Class super = class_getSuperclass(s_classes[I].load());
        IMP imp = class_getMethodImplementation(super, sel);
        if (!imp)
            return detail::zeroResult<R>();
        return reinterpret_cast<Function>(imp)(receiver, sel, args...);
    }

    template<std::size_t... I>
    static constexpr std::array<Function, capacity> makeTable(std::index_sequence<I...>)
    {
        return { &call<I>... };
    }

    static const std::array<Function, capacity>& table()
    {
        static constexpr auto s_table = makeTable(std::make_index_sequence<capacity>());
        return s_table;
    }

    static inline std::array<std::atomic<Class>, capacity> s_classes {};
    static inline std::atomic<std::size_t> s_used { 0 };
};

}
