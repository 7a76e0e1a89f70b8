#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace brisk {

// Splits the engine's output into lines at CR, LF or CR LF. The unfinished line kept between
// reads is bounded, so an engine that never ends a line cannot eat the memory.
class LineSplitter {
public:
    static constexpr std::size_t kMaxPending = 64 * 1024;

    // Appends one chunk as read from the pipe (taken up to its first zero byte) and hands every
    // complete line to the sink, in order.
    void feed(std::string_view chunk, const std::function<void(const std::string&)>& sink);

    const std::string& pending() const { return pending_; }
    void clear();

private:
    std::string pending_;
    bool lastWasCr_ = false;  // a LF right after a CR that ended the previous chunk is its pair
};

}  // namespace brisk
