#pragma once

// Message sending: look the selector up in the receiver's class (or, for
// class messages, the class's class methods) and call what is found. A
// message to null, or one that no class in the chain answers, gives zero:
// null for objects, false, 0 or an all-zero value. Object results are
// borrowed, never owned by the caller.

#include "Assertions.h"
#include "Runtime.h"
#include "TypeEncoding.h"

#include <cstring>

namespace platform {

namespace detail {

template<typename R>
R zeroResult()
{
    if constexpr (!std::is_void_v<R>)
        return R {};
}

inline bool typesAgree(const char* methodTypes, const std::string& callTypes)
{
    // Untyped registrations give no type string; they are taken on trust.
    return !methodTypes || !*methodTypes || callTypes == methodTypes;
}

}

template<typename R = void, typename... Args>
R msgSend(NSObject* receiver, SEL sel, Args... args)
{
    if (!receiver || !sel)
        return detail::zeroResult<R>();
    Method method = class_getInstanceMethod(object_getClass(receiver), sel);
    if (!method)
        return detail::zeroResult<R>();
    PLATFORM_ASSERT((detail::typesAgree(method_getTypeEncoding(method), methodTypeEncoding<R, Args...>())),
        "message sent with a signature that differs from the method's type string");
    using Function = R (*)(id, SEL, MessageArgument<Args>...);
    auto function = reinterpret_cast<Function>(method_getImplementation(method));
    return function(receiver, sel, static_cast<MessageArgument<Args>>(args)...);
}

// The superclass's implementation, starting the search above `cls`.
template<typename R = void, typename... Args>
R msgSendSuper(NSObject* receiver, Class cls, SEL sel, Args... args)
{
    if (!receiver || !sel)
        return detail::zeroResult<R>();
    IMP imp = class_getMethodImplementation(class_getSuperclass(cls), sel);
    if (!imp)
        return detail::zeroResult<R>();
    using Function = R (*)(id, SEL, MessageArgument<Args>...);
    return reinterpret_cast<Function>(imp)(receiver, sel, static_cast<MessageArgument<Args>>(args)...);
}

template<typename R = void, typename... Args>
R msgSendClass(Class cls, SEL sel, Args... args)
{
    if (!cls || !sel)
        return detail::zeroResult<R>();
    IMP imp = class_getClassMethodImplementation(cls, sel);
    if (!imp)
        return detail::zeroResult<R>();
    PLATFORM_ASSERT((detail::typesAgree(class_getClassMethodTypeEncoding(cls, sel), classMethodTypeEncoding<R, Args...>())),
        "class message sent with a signature that differs from the method's type string");
    using Function = R (*)(Class, SEL, MessageArgument<Args>...);
    return reinterpret_cast<Function>(imp)(cls, sel, static_cast<MessageArgument<Args>>(args)...);
}

// Calls an implementation kept in a hook's slot, with the signature the
// caller states: callImplementation<void>(slot, self, sel).
template<typename R = void, typename... Args>
R callImplementation(IMP imp, NSObject* receiver, SEL sel, Args... args)
{
    using Function = R (*)(id, SEL, MessageArgument<Args>...);
    return reinterpret_cast<Function>(imp)(receiver, sel, static_cast<MessageArgument<Args>>(args)...);
}

}
