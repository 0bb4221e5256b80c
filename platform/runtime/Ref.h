#pragma once

// Owning references to reference-counted objects. Ref<T> is never null;
// RefPtr<T> may be. Both hold one count on the object for as long as they
// point at it; a raw T* or T& never owns. A new object starts with a count of
// one, which adoptRef() takes over without adding another.

#include "Assertions.h"

#include <cstddef>
#include <utility>

namespace platform {

template<typename T> class Ref;
template<typename T> class RefPtr;
template<typename T> Ref<T> adoptRef(T&);
template<typename T> RefPtr<T> adoptRef(T*);

template<typename T>
class Ref {
public:
    Ref(T& object)
        : m_ptr(&object)
    {
        m_ptr->ref();
    }
    Ref(const Ref& other)
        : m_ptr(other.m_ptr)
    {
        m_ptr->ref();
    }
    template<typename U>
    Ref(const Ref<U>& other)
        : m_ptr(other.ptr())
    {
        m_ptr->ref();
    }
    Ref(Ref&& other) noexcept
        : m_ptr(other.leakRef())
    {
    }
    template<typename U>
    Ref(Ref<U>&& other) noexcept
        : m_ptr(other.leakRef())
    {
    }
    ~Ref()
    {
        if (m_ptr)
            m_ptr->deref();
    }
    Ref& operator=(const Ref& other)
    {
        Ref copy(other);
        swap(copy);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept
    {
        Ref moved(std::move(other));
        swap(moved);
        return *this;
    }

    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    T& get() const { return *m_ptr; }
    T* ptr() const { return m_ptr; }
    operator T&() const { return *m_ptr; }

    void swap(Ref& other) noexcept { std::swap(m_ptr, other.m_ptr); }

    // Hands the count to the caller; the Ref is dead afterwards.
    T* leakRef()
    {
        PLATFORM_ASSERT(m_ptr, "Ref used after being moved from");
        return std::exchange(m_ptr, nullptr);
    }

private:
    enum class Adopt { Tag };
    Ref(T& object, Adopt)
        : m_ptr(&object)
    {
    }
    friend Ref adoptRef<T>(T&);

    T* m_ptr;
};

template<typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) { }
    RefPtr(T* object)
        : m_ptr(object)
    {
        if (m_ptr)
            m_ptr->ref();
    }
    RefPtr(T& object)
        : RefPtr(&object)
    {
    }
    RefPtr(const RefPtr& other)
        : RefPtr(other.m_ptr)
    {
    }
    template<typename U>
    RefPtr(const RefPtr<U>& other)
        : RefPtr(other.get())
    {
    }
    template<typename U>
    RefPtr(const Ref<U>& other)
        : RefPtr(other.ptr())
    {
    }
    RefPtr(RefPtr&& other) noexcept
        : m_ptr(other.leakRef())
    {
    }
    template<typename U>
    RefPtr(RefPtr<U>&& other) noexcept
        : m_ptr(other.leakRef())
    {
    }
    template<typename U>
    RefPtr(Ref<U>&& other) noexcept
        : m_ptr(other.leakRef())
    {
    }
    ~RefPtr()
    {
        if (m_ptr)
            m_ptr->deref();
    }
    // Copy-and-swap keeps self-assignment and assigning an object that only
    // the old value kept alive both safe.
    RefPtr& operator=(const RefPtr& other)
    {
        RefPtr copy(other);
        swap(copy);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        RefPtr moved(std::move(other));
        swap(moved);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t)
    {
        RefPtr empty;
        swap(empty);
        return *this;
    }

    T* get() const { return m_ptr; }
    T* operator->() const
    {
        PLATFORM_ASSERT(m_ptr, "null RefPtr dereferenced");
        return m_ptr;
    }
    T& operator*() const
    {
        PLATFORM_ASSERT(m_ptr, "null RefPtr dereferenced");
        return *m_ptr;
    }
    explicit operator bool() const { return m_ptr; }
    bool operator!() const { return !m_ptr; }

    void swap(RefPtr& other) noexcept { std::swap(m_ptr, other.m_ptr); }
    T* leakRef() { return std::exchange(m_ptr, nullptr); }

private:
    friend RefPtr adoptRef<T>(T*);
    T* m_ptr { nullptr };
};

template<typename T>
Ref<T> adoptRef(T& object)
{
    return Ref<T>(object, Ref<T>::Adopt::Tag);
}

template<typename T>
RefPtr<T> adoptRef(T* object)
{
    RefPtr<T> result;
    result.m_ptr = object;
    return result;
}

template<typename T, typename U>
bool operator==(const RefPtr<T>& a, const RefPtr<U>& b) { return a.get() == b.get(); }
template<typename T, typename U>
bool operator==(const RefPtr<T>& a, const U* b) { return a.get() == b; }
template<typename T>
bool operator==(const RefPtr<T>& a, std::nullptr_t) { return !a.get(); }
template<typename T, typename U>
bool operator==(const Ref<T>& a, const Ref<U>& b) { return a.ptr() == b.ptr(); }

// A RefPtr is one pointer wide, so a field holding one can be read through
// its byte offset as a plain object pointer (the add-on reads SpringBoard's
// fields that way).
static_assert(sizeof(RefPtr<int>) == sizeof(int*));

}
