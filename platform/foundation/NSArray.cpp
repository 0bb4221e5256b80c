/*
 * Builds, reads and prints the array; printing calls each element's own description(), so elements
 * of different classes may be mixed.
 */
#include "NSArray.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(NSArray)

NSArray::NSArray(std::vector<Ref<NSObject>> objects)
    : m_objects(std::move(objects))
{
}

Ref<NSArray> NSArray::create(std::vector<Ref<NSObject>> objects) { return adoptRef(*new NSArray(std::move(objects))); }

NSObject& NSArray::objectAtIndex(std::size_t index) const
{
    PLATFORM_ASSERT(index < m_objects.size(), "array index beyond its end");
    return m_objects[index].get();
}

std::string NSArray::description() const
{
    if (m_objects.empty())
        return "(\n)";
    std::string text = "(\n";
    // Four spaces go before an element's first line only; further lines of a nested description
    // keep their own indentation.
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        text += "    " + m_objects[i]->description() + (i + 1 < m_objects.size() ? ",\n" : "\n");
    return text + ")";
}

}
