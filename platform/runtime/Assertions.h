#pragma once

#include <cstdio>
#include <cstdlib>

// Wrong use of the platform (a layer inserted below a stranger, a view added
// to itself, a dead object released again) stops a debug build at once with
// a message, instead of quietly corrupting a tree. Release builds skip it.
#ifdef NDEBUG
#    define PLATFORM_ASSERT(condition, message) ((void)0)
#else
#    define PLATFORM_ASSERT(condition, message)                                                       \
        do {                                                                                          \
            if (!(condition)) {                                                                       \
                std::fprintf(stderr, "platform: %s (%s at %s:%d)\n", message, #condition, __FILE__,   \
                    __LINE__);                                                                        \
                std::abort();                                                                         \
            }                                                                                         \
        } while (0)
#endif
