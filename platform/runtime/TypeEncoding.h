#pragma once

// Type strings of methods, made from C++ signatures: "v@:" is a method of no
// argument and no result, "B@:" one that gives a boolean, "v@:@" one that
// takes an object. Message sending checks a call's signature against the
// method's string in debug builds, so a call with the wrong types stops
// instead of reading garbage. A module may describe its own value types by
// specialising TypeEncoding (geometry does: "{CGRect=dddd}").

#include "Selector.h"

#include <string>
#include <type_traits>

namespace platform {

class NSObject;
struct RuntimeClass;

struct RuntimeIvar;
struct RuntimeMethod;

// Whether T is a pointer to a platform object. Runtime records are opaque,
// so they are ruled out before asking about the class hierarchy.
template<typename T>
struct IsObjectPointer : std::false_type { };
template<typename T>
struct IsObjectPointer<T*> : std::conjunction<std::negation<std::is_same<std::remove_cv_t<T>, RuntimeClass>>,
                                 std::negation<std::is_same<std::remove_cv_t<T>, Selector>>,
                                 std::is_class<std::remove_cv_t<T>>, std::is_base_of<NSObject, std::remove_cv_t<T>>> { };

template<typename T, typename = void>
struct TypeEncoding {
    static std::string value()
    {
        if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (IsObjectPointer<T>::value)
                return "@";
            else if constexpr (std::is_same_v<Pointee, RuntimeClass>)
                return "#";
            else if constexpr (std::is_same_v<Pointee, Selector>)
                return ":";
            else if constexpr (std::is_same_v<Pointee, char>)
                return "*";
            else
                return "^v";
        } else if constexpr (std::is_enum_v<T>) {
            return TypeEncoding<std::underlying_type_t<T>>::value();
        } else {
            return "?";
        }
    }
};

#define PLATFORM_TYPE_ENCODING(Type, Code)                 \
    template<>                                             \
    struct TypeEncoding<Type> {                            \
        static std::string value() { return Code; }        \
    };

PLATFORM_TYPE_ENCODING(void, "v")
PLATFORM_TYPE_ENCODING(bool, "B")
PLATFORM_TYPE_ENCODING(char, "c")
PLATFORM_TYPE_ENCODING(signed char, "c")
PLATFORM_TYPE_ENCODING(unsigned char, "C")
PLATFORM_TYPE_ENCODING(short, "s")
PLATFORM_TYPE_ENCODING(unsigned short, "S")
PLATFORM_TYPE_ENCODING(int, "i")
PLATFORM_TYPE_ENCODING(unsigned, "I")
PLATFORM_TYPE_ENCODING(long, "q")
PLATFORM_TYPE_ENCODING(unsigned long, "Q")
PLATFORM_TYPE_ENCODING(long long, "q")
PLATFORM_TYPE_ENCODING(unsigned long long, "Q")
PLATFORM_TYPE_ENCODING(float, "f")
PLATFORM_TYPE_ENCODING(double, "d")

// The type an argument travels as: any object pointer travels as a plain
// object pointer, everything else as itself.
template<typename T>
using MessageArgument = std::conditional_t<IsObjectPointer<std::decay_t<T>>::value, NSObject*, std::decay_t<T>>;

template<typename R, typename... Args>
std::string methodTypeEncoding()
{
    std::string types = TypeEncoding<MessageArgument<R>>::value() + "@:";
    ((types += TypeEncoding<MessageArgument<Args>>::value()), ...);
    return types;
}

template<typename R, typename... Args>
std::string classMethodTypeEncoding()
{
    std::string types = TypeEncoding<MessageArgument<R>>::value() + "#:";
    ((types += TypeEncoding<MessageArgument<Args>>::value()), ...);
    return types;
}

}
