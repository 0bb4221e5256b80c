#include "MSHookMessageEx.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

void warn(const char* what, Class cls, SEL sel)
{
    std::fprintf(stderr, "substrate: MSHookMessageEx: %s (class %s, selector %s); nothing hooked\n", what,
        cls ? class_getName(cls) : "null", sel ? sel_getName(sel) : "null");
}

}

void MSHookMessageEx(Class cls, SEL sel, IMP replacement, IMP* result)
{
    if (!cls || !sel || !replacement) {
        warn(!cls ? "null class" : !sel ? "null selector" : "null replacement", cls, sel);
        return;
    }
    // Hooks are installed one at a time so two hooks of one method chain
    // instead of both taking the same original.
    static std::mutex s_hooking;
    std::lock_guard guard(s_hooking);

    Method inherited = class_getInstanceMethod(cls, sel);
    if (!inherited) {
        warn("unknown selector", cls, sel);
        return;
    }
    const char* types = method_getTypeEncoding(inherited);

    if (Method own = class_getOwnInstanceMethod(cls, sel)) {
        IMP previous = method_getImplementation(own);
        if (result)
            *result = previous;
        class_replaceMethod(cls, sel, replacement, types);
        return;
    }

    IMP stub = nullptr;
    if (SuperStubMaker make = runtime_superStubMaker(types))
        stub = make(cls);
    if (!stub) {
        // No stub of this signature: fall back to the superclass's
        // implementation as it stands now.
        std::fprintf(stderr, "substrate: MSHookMessageEx: no forwarding stub for %s %s (%s); using the current superclass implementation\n",
            class_getName(cls), sel_getName(sel), types);
        stub = method_getImplementation(inherited);
    }
    if (result)
        *result = stub;
    class_addMethod(cls, sel, replacement, types);
}

}
