#include "engine/line_splitter.h"

#include <utility>

namespace brisk {

// A line feed right after a carriage return belongs to it, so "\r\n" ends one line while
// "\n\r", "\r\r" and "\n\n" end two. `lastWasCr_` carries a closing CR across chunks. Bytes
// of a line beyond kMaxPending are dropped until its terminator arrives.
void LineSplitter::feed(std::string_view chunk,
                        const std::function<void(const std::string&)>& sink) {
    chunk = chunk.substr(0, chunk.find('\0'));
    std::size_t pos = 0;
    while (pos < chunk.size()) {
        if (lastWasCr_ && chunk[pos] == '\n') {
            lastWasCr_ = false;
            ++pos;
            continue;
        }
        const std::size_t end = chunk.find_first_of("\r\n", pos);
        const std::size_t stop = end == std::string_view::npos ? chunk.size() : end;
        if (stop > pos) {
            lastWasCr_ = false;
            const std::size_t room = kMaxPending - pending_.size();
            pending_.append(chunk.substr(pos, std::min(stop - pos, room)));
        }
        if (end == std::string_view::npos) {
            break;
        }
        std::string line = std::exchange(pending_, std::string());
        lastWasCr_ = chunk[end] == '\r';
        pos = end + 1;
        sink(line);
    }
}

void LineSplitter::clear() {
    pending_.clear();
    lastWasCr_ = false;
}

}  // namespace brisk
