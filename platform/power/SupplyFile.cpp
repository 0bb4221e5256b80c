#include "SupplyFile.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace platform::power {

namespace {

// Sysfs attributes are at most a page; a simulator's files are no bigger.
constexpr std::size_t maximumFileSize = 64 * 1024;

}

std::optional<std::string> readSupplyFile(const char* file)
{
    // Non-blocking so that a stray FIFO in a simulated tree cannot hang a read.
    int descriptor = ::open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    std::string contents;
    char buffer[4096];
    bool failed = false;
    while (contents.size() < maximumFileSize) {
        ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            failed = true;
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
        // A short read is the end: sysfs hands over an attribute in one read,
        // and asking again to hear "end of file" would double the cost.
        if (static_cast<std::size_t>(count) < sizeof buffer)
            break;
    }
    ::close(descriptor);
    if (failed)
        return std::nullopt;
    return contents;
}

std::string_view trimmedSupplyText(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\r\n";
    auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(whiteSpace);
    return text.substr(first, last - first + 1);
}

std::optional<std::int64_t> parseSupplyInteger(std::string_view text)
{
    text = trimmedSupplyText(text);
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}
