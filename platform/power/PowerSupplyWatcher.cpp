/*
 * Waits on a background thread for kernel or file events and calls back when one of them concerns
 * the power supplies. The constructor opens one event source and starts the thread only if that
 * worked. The thread then polls the source together with a wake descriptor, drains everything
 * pending and makes at most one callback per round. The destructor writes to the wake descriptor
 * and joins.
 */
#include "PowerSupplyWatcher.h"

#include "UeventMessage.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <linux/netlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <system_error>

namespace platform::power {

namespace {

// The kernel's own uevent group; group 2 is udev's re-broadcast.
constexpr std::uint32_t kernelUeventGroup = 1;
// IN_CLOSE_WRITE catches a file rewritten in place, IN_MOVED_TO one replaced by renaming a
// finished copy over it.
constexpr std::uint32_t supplyFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_ONLYDIR;
constexpr std::uint32_t supplyListEvents = IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ONLYDIR;

}

PowerSupplyWatcher::PowerSupplyWatcher(const PowerSupplyTree& tree, Callback callback)
    : m_supplyFolder(tree.supplyFolder())
    , m_callback(std::move(callback))
    , m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // Without the wake descriptor the thread could not be told to stop, so none is started.
    if (!m_wake.isValid())
        return;
    if (tree.isHostTree())
        openKernelEvents();
    else
        openFileEvents();
    if (m_source != Source::None)
        m_thread = std::thread([this] { run(); });
}

PowerSupplyWatcher::~PowerSupplyWatcher()
{
    if (!m_thread.joinable())
        return;
    std::uint64_t one = 1;
    // Makes the eventfd readable, which ends the endless poll in run(). Nothing reads the counter
    // back, so the signal cannot be missed.
    [[maybe_unused]] auto written = ::write(m_wake.get(), &one, sizeof one);
    m_thread.join();
}

void PowerSupplyWatcher::openKernelEvents()
{
    FileDescriptor socket(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT));
    if (!socket.isValid())
        return;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = kernelUeventGroup;
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return;
    // Stored only once bind has succeeded; on the early returns the local object closes the socket
    // and the source stays None.
    m_events = std::move(socket);
    m_source = Source::KernelEvents;
}

void PowerSupplyWatcher::openFileEvents()
{
    FileDescriptor inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!inotify.isValid())
        return;
    // The parent is watched before its entries are listed, so a supply folder created in between
    // is found by the listing or reported as an event. Being found both ways does no harm, as
    // inotify keeps one watch per folder.
    m_folderWatch = ::inotify_add_watch(inotify.get(), m_supplyFolder.c_str(), supplyListEvents);
    if (m_folderWatch < 0)
        return;
    m_events = std::move(inotify);
    m_source = Source::FileEvents;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(m_supplyFolder, error), end; !error && entry != end; entry.increment(error))
        watchSupplyFolder(entry->path());
}

void PowerSupplyWatcher::watchSupplyFolder(const std::filesystem::path& folder)
{
    // IN_ONLYDIR skips stray files; a supply folder that is a symbolic link
    // (as in /sys) is followed.
    [[maybe_unused]] int watch = ::inotify_add_watch(m_events.get(), folder.c_str(), supplyFileEvents);
}

bool PowerSupplyWatcher::drainKernelEvents()
{
    bool changed = false;
    std::array<char, 8192> buffer;
    // The socket does not block, so the loop ends when recvfrom fails with nothing left to read. A
    // burst of messages thus folds into one result.
    for (;;) {
        sockaddr_nl sender {};
        socklen_t senderSize = sizeof sender;
        ssize_t size = ::recvfrom(m_events.get(), buffer.data(), buffer.size(), 0,
            reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (size < 0 && errno == EINTR)
            continue;
        // Events were lost when the socket overran: anything may have changed.
        if (size < 0 && errno == ENOBUFS) {
            changed = true;
            continue;
        }
        if (size < 0)
            return changed;
        // Only the kernel (port 0) speaks for the hardware.
        if (sender.nl_pid == 0 && isPowerSupplyUevent(std::string_view(buffer.data(), static_cast<std::size_t>(size))))
            changed = true;
    }
}

bool PowerSupplyWatcher::drainFileEvents()
{
    bool changed = false;
    // The buffer is read through inotify_event pointers below, so it needs that type's alignment.
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
        ssize_t size = ::read(m_events.get(), buffer.data(), buffer.size());
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0)
            return changed;
        for (ssize_t offset = 0; offset < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            // Records vary in size: a 16-byte header with a 16-byte name field puts the next one
            // at offset 32. Advancing before the continue below keeps the loop from sticking on a
            // skipped record.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // IN_IGNORED only says that a watch has ended, which is no change of the supplies'
            // contents.
            if (event->mask & IN_IGNORED)
                continue;
            changed = true;
            // A new supply folder: watch its files too.
            if (event->wd == m_folderWatch && (event->mask & (IN_CREATE | IN_MOVED_TO)) && event->len > 0)
                watchSupplyFolder(m_supplyFolder / event->name);
        }
    }
}

void PowerSupplyWatcher::run()
{
    std::array<pollfd, 2> descriptors { {
        { m_wake.get(), POLLIN, 0 },
        { m_events.get(), POLLIN, 0 },
    } };
    for (;;) {
        if (::poll(descriptors.data(), descriptors.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The wake descriptor is checked first, so a stop wins over events that are still pending.
        if (descriptors[0].revents != 0 || (descriptors[1].revents & POLLNVAL))
            return;
        if (descriptors[1].revents == 0)
            continue;
        bool changed = m_source == Source::KernelEvents ? drainKernelEvents() : drainFileEvents();
        if (changed)
            m_callback();
    }
}

}
