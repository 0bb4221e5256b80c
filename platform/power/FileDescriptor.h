/*
 * Moves an int handle between owners, with -1 marking an empty one, so a moved-from object closes
 * nothing.
 */
#pragma once

// Sole owner of an open file descriptor; closes it when it goes.

#include <unistd.h>
#include <utility>

namespace platform::power {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // After the swap, moved holds the old descriptor and closes it on return. Moving an object
        // onto itself keeps its descriptor.
        FileDescriptor moved(std::move(other));
        std::swap(m_descriptor, moved.m_descriptor);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        // 0 is a valid descriptor, so only negative values count as empty.
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    [[nodiscard]] bool isValid() const { return m_descriptor >= 0; }
    [[nodiscard]] int get() const { return m_descriptor; }

private:
    int m_descriptor { -1 };
};

}
