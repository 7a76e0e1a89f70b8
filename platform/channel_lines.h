#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisk {

// The lines of one connection to the open channel, gathered as its bytes arrive in chunks of any
// size. Lines end with LF or CR LF; empty lines and lines holding a NUL byte are dropped.
class ChannelLines {
public:
    void take(std::string_view data);
    // The connection has ended. A last line without its LF counts only when the peer closed
    // the connection itself, not when it was cut off.
    std::vector<std::string> finish(bool takeUnendedLine);

private:
    void keep(std::string line);

    std::string partial_;  // the line being received
    std::vector<std::string> lines_;
};

}  // namespace brisk
