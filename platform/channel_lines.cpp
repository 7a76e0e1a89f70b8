/*
 * Splits a connection's bytes into lines. take moves each finished line into the list and keeps
 * the tail as the partial line; finish flushes or drops that tail and hands the list over.
 */
#include "platform/channel_lines.h"

#include <utility>

namespace brisk {

void ChannelLines::take(std::string_view data) {
    std::size_t start = 0;
    for (;;) {
        std::size_t end = data.find('\n', start);
        if (end == std::string_view::npos) {
            partial_.append(data.substr(start));
            return;
        }
        partial_.append(data.substr(start, end - start));
        keep(std::exchange(partial_, {}));
        start = end + 1;
    }
}

std::vector<std::string> ChannelLines::finish(bool takeUnendedLine) {
    if (takeUnendedLine) {
        keep(std::exchange(partial_, {}));
    }
    partial_.clear();
    return std::exchange(lines_, {});
}

void ChannelLines::keep(std::string line) {
    // The CR of a CR LF is removed before the empty check, so a line holding only "\r" is dropped.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (!line.empty() && line.find('\0') == std::string::npos) {
        lines_.push_back(std::move(line));
    }
}

}  // namespace brisk
