#include "ClassBuilder.h"

#include <cstdio>

namespace platform {

ClassBuilder::ClassBuilder(const char* name, Class superclass)
    : m_class(objc_allocateClassPair(superclass, name))
{
    if (!m_class) {
        // A second library describing a class the process already has keeps
        // the first description; what this builder adds goes nowhere.
        m_existing = objc_getClass(name);
        std::fprintf(stderr, "runtime: class %s registered twice; keeping the first\n", name);
    }
}

ClassBuilder& ClassBuilder::ivar(const char* name, std::ptrdiff_t offset, const char* types)
{
    if (m_class)
        class_addIvar(m_class, name, offset, types);
    return *this;
}

ClassBuilder& ClassBuilder::factory(InstanceFactory make)
{
    if (m_class)
        class_setInstanceFactory(m_class, make);
    return *this;
}

Class ClassBuilder::build()
{
    if (!m_class)
        return m_existing;
    objc_registerClassPair(m_class);
    return m_class;
}

}
