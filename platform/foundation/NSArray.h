/*
 * Wraps a vector of strong references, with read access for callers and the vector itself open to
 * subclasses.
 */
#pragma once

// An ordered list of objects, held strongly. NSMutableArray adds addObject:.

#include "platform/runtime/NSObject.h"

#include <initializer_list>
#include <vector>

namespace platform {

class NSArray : public NSObject {
    PLATFORM_OBJECT(NSArray, NSObject)
public:
    [[nodiscard]] static Ref<NSArray> create(std::vector<Ref<NSObject>> = {});
    [[nodiscard]] static Ref<NSArray> create(std::initializer_list<Ref<NSObject>> objects) { return create(std::vector<Ref<NSObject>>(objects)); }

    [[nodiscard]] std::size_t count() const { return m_objects.size(); }
    // The index must be below count(), which is asserted. The reference is borrowed: it lasts
    // while the array or another owner holds the object.
    [[nodiscard]] NSObject& objectAtIndex(std::size_t index) const;
    // Borrowed; null for an empty array.
    [[nodiscard]] NSObject* firstObject() const { return m_objects.empty() ? nullptr : m_objects.front().ptr(); }
    [[nodiscard]] NSObject* lastObject() const { return m_objects.empty() ? nullptr : m_objects.back().ptr(); }
    // The array's own storage, not a copy; appending through NSMutableArray may invalidate
    // iterators and element references taken from it.
    [[nodiscard]] const std::vector<Ref<NSObject>>& objects() const { return m_objects; }
    [[nodiscard]] auto begin() const { return m_objects.begin(); }
    [[nodiscard]] auto end() const { return m_objects.end(); }

    // "(\n    a,\n    b\n)"
    [[nodiscard]] std::string description() const override;

protected:
    explicit NSArray(std::vector<Ref<NSObject>>);
    // Protected so that NSMutableArray can append to it directly.
    std::vector<Ref<NSObject>> m_objects;
};

}
