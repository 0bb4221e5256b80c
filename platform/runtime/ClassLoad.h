#pragma once

// A class-load operation: runs once when the library that holds it is
// loaded (before `main` for the program's own classes), after the class has
// been registered.
//   PLATFORM_CLASS_LOAD(TesmiraRate, &TesmiraRate::load)

#define PLATFORM_CLASS_LOAD(Name, function)                                        \
    namespace {                                                                    \
    struct ClassLoad##Name {                                                       \
        ClassLoad##Name()                                                          \
        {                                                                          \
            (void)Name::classObject();                                             \
            (function)();                                                          \
        }                                                                          \
    };                                                                             \
    [[maybe_unused]] const ClassLoad##Name s_classLoad##Name;                     \
    }
