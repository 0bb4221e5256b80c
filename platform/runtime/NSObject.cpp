/*
 * Counts references and ends an object's life through the runtime. The last deref() sends
 * `dealloc` as a message, and the implementation registered in classObject() deletes the object.
 */
#include "NSObject.h"

#include "ClassBuilder.h"
#include "MessageSend.h"

#include <cstdio>

namespace platform {

NSObject::~NSObject()
{
    // A count of 1 is also accepted, for an object destroyed directly without a deref().
    PLATFORM_ASSERT(m_refCount.load() == 0 || m_refCount.load() == 1, "object destroyed while still referenced");
}

void NSObject::ref() const
{
    [[maybe_unused]] unsigned previous = m_refCount.fetch_add(1, std::memory_order_relaxed);
    PLATFORM_ASSERT(previous > 0, "object referenced after its last release");
}

void NSObject::deref() const
{
    // Release and acquire ordering lets the thread that destroys the object see what other threads
    // wrote before dropping their counts.
    unsigned previous = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
    PLATFORM_ASSERT(previous > 0, "object released more often than referenced");
    // fetch_sub returns the count before the drop, so 1 means this was the last reference. Nothing
    // may touch the object after the message.
    if (previous == 1) {
        static SEL s_dealloc = selector("dealloc");
        msgSend(const_cast<NSObject*>(this), s_dealloc);
    }
}

std::string NSObject::description() const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ": %p>", static_cast<const void*>(this));
    return std::string("<") + object_getClassName(this) + buffer;
}

bool NSObject::isKindOfClass(Class cls) const { return class_isSubclassOf(runtimeClass(), cls); }

bool NSObject::respondsToSelector(SEL sel) const { return class_respondsToSelector(runtimeClass(), sel); }

Class NSObject::classObject()
{
    // The null superclass makes this the root of the class chain.
    static Class s_class = ClassBuilder("NSObject", nullptr)
                               .method("dealloc", +[](id self, SEL) { delete self; })
                               .build();
    return s_class;
}

[[maybe_unused]] static const Class s_loadTimeClassNSObject = NSObject::classObject();

}
