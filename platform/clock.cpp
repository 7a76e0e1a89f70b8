/*
 * Small platform helpers: the executable's folder read from /proc/self/exe, a steady millisecond
 * clock and a sleep.
 */
#include "platform/clock.h"

#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace brisk {

std::string programFolderFromExecutable() {
    std::vector<char> buf(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) {
            // A link that cannot be read falls back to the current folder.
            return "./";
        }
        // A result that fills the buffer may be cut off, so the buffer doubles and the read is
        // repeated.
        if (static_cast<std::size_t>(n) < buf.size()) {
            std::string exe(buf.data(), static_cast<std::size_t>(n));
            return exe.substr(0, exe.rfind('/') + 1);
        }
        buf.resize(buf.size() * 2);
    }
}

int64_t tickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace brisk
