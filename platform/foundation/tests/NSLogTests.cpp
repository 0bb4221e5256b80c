/*
 * Captures what NSLog writes to standard error and matches it against the expected line: time with
 * milliseconds, process name, pid in brackets, then the message. The capture works on the file
 * descriptor, so it catches output however it is written. One test checks a single formatted line,
 * the other that lines from many threads stay whole.
 */
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform::testing {

namespace {

// Sends standard error to a temporary file for as long as it lives.
class CapturedStandardError {
public:
    CapturedStandardError()
    {
        // Sends text already buffered to its old destination, so that it does not end up in the
        // capture.
        std::fflush(stderr);
        // Keeps a second descriptor for the original target, because dup2 closes what descriptor 2
        // referred to.
        m_saved = ::dup(STDERR_FILENO);
        m_file = std::tmpfile();
        ::dup2(::fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStandardError()
    {
        restore();
        std::fclose(m_file);
    }
    // Ends the capture before reading, so later output goes to the real standard error again. The
    // rewind is needed because descriptor 2 shares its file position with m_file, and the writes
    // left that at the end.
    std::string text()
    {
        restore();
        std::rewind(m_file);
        std::string result;
        char buffer[4096];
        std::size_t read;
        while ((read = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            result.append(buffer, read);
        return result;
    }

private:
    void restore()
    {
        // A value of -1 means already restored, which lets both text() and the destructor call
        // this.
        if (m_saved < 0)
            return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    int m_saved { -1 };
    std::FILE* m_file { nullptr };
};

// The message is used as a regular expression, so callers must escape characters such as dots.
std::string linePattern(const std::string& message)
{
    return R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )" + std::string(program_invocation_short_name) + R"(\[)"
        + std::to_string(::getpid()) + R"(\] )" + message;
}

}

TEST(NSLog, WritesOneLineWithTimeProcessAndPid)
{
    CapturedStandardError captured;
    auto level = NSNumber::numberWithFloat(0.8f);
    NSLog("level %@ at %.1f V", level.ptr(), 3.86);
    std::string text = captured.text();

    EXPECT_TRUE(std::regex_match(text, std::regex(linePattern(R"(level 0\.8 at 3\.9 V)") + "\n"))) << text;
}

TEST(NSLog, LinesFromSeveralThreadsDoNotInterleave)
{
    constexpr int threadCount = 8;
    constexpr int linesEach = 200;
    CapturedStandardError captured;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < linesEach; ++i)
                NSLog("thread %d line %d %s", t, i, "with some text to widen the window for a torn write");
        });
    }
    for (auto& thread : threads)
        thread.join();
    std::istringstream lines(captured.text());

    // The single digit for the thread number is enough for 0 to 7; more than ten threads would
    // need a wider pattern.
    std::regex pattern(linePattern(R"(thread \d line \d+ with some text to widen the window for a torn write)"));
    int count = 0;
    // Stops at the first torn line and prints it. The count, 8 * 200 = 1600, then catches lines
    // that were lost altogether.
    for (std::string line; std::getline(lines, line); ++count)
        ASSERT_TRUE(std::regex_match(line, pattern)) << line;
    EXPECT_EQ(count, threadCount * linesEach);
}

}
