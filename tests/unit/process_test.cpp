#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/process.h"

namespace brisk {
namespace {

// A pipe that does not block at either end, like the engine's input seen from our side.
class NonBlockingPipe {
public:
    NonBlockingPipe() { EXPECT_EQ(::pipe2(fds_, O_CLOEXEC | O_NONBLOCK), 0); }
    ~NonBlockingPipe() {
        closeDescriptor(fds_[0]);
        closeDescriptor(fds_[1]);
    }
    NonBlockingPipe(const NonBlockingPipe&) = delete;
    NonBlockingPipe& operator=(const NonBlockingPipe&) = delete;

    int writeEnd() const { return fds_[1]; }

    // Writes filler until nothing more fits; returns how much went in.
    std::size_t fill() {
        const std::string block(PIPE_BUF, 'f');
        std::size_t total = 0;
        for (;;) {
            ssize_t n = ::write(fds_[1], block.data(), block.size());
            if (n <= 0) {
                return total;
            }
            total += static_cast<std::size_t>(n);
        }
    }

    // Everything the pipe holds, or at most `limit` bytes of it.
    std::string take(std::size_t limit = SIZE_MAX) {
        std::string out;
        char buffer[PIPE_BUF];
        while (out.size() < limit) {
            ssize_t n = ::read(fds_[0], buffer, std::min(sizeof buffer, limit - out.size()));
            if (n <= 0) {
                break;
            }
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

private:
    int fds_[2] = {-1, -1};
};

// A command goes into the pipe whole or not at all, whatever room is left; one longer than the
// pipe can take at once is refused, since it could be cut.
TEST(WriteWithoutBlocking, WritesACommandWholeOrNotAtAll) {
    const struct {
        const char* name;
        bool fill;           // fill the pipe first
        std::size_t freed;   // then read this much of it back
        std::size_t length;  // of the command, line feed included
        bool written;
    } cases[] = {
        {"short, empty pipe", false, 0, 9, true},
        {"as long as an atomic write, empty pipe", false, 0, PIPE_BUF, true},
        {"short, full pipe", true, 0, 9, false},
        {"short, a little room", true, 4, 9, false},
        {"short, room for it", true, PIPE_BUF, 9, true},
        {"longer than an atomic write, room for part of it", true, PIPE_BUF, PIPE_BUF + 1, false},
        {"longer than an atomic write, empty pipe", false, 0, PIPE_BUF + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NonBlockingPipe pipe;
        std::size_t filler = c.fill ? pipe.fill() : 0;
        ASSERT_EQ(pipe.take(c.freed).size(), c.freed);
        filler -= c.freed;
        const std::string command = std::string(c.length - 1, 'c') + "\n";
        EXPECT_EQ(writeWithoutBlocking(pipe.writeEnd(), command), c.written);
        const std::string content = pipe.take();
        EXPECT_TRUE(content == std::string(filler, 'f') + (c.written ? command : ""))
            << content.size() << " bytes in the pipe, "
            << std::count(content.begin(), content.end(), 'c') << " of them from the command";
    }
}

}  // namespace
}  // namespace brisk
