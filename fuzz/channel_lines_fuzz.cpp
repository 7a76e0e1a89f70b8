// A connection's bytes arrive in chunks of any size: the lines must not depend on where the
// chunks were cut, and none may be empty or hold an LF or a NUL.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/channel_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool peerClosed = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    FuzzedDataProvider cuts(data, size);

    brisk::ChannelLines chunked;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = cuts.ConsumeIntegralInRange<std::size_t>(1, 64);
        chunked.take(std::string_view(text).substr(at, length));
        at += length;
    }
    const std::vector<std::string> lines = chunked.finish(peerClosed);
    for (const std::string& line : lines) {
        FUZZ_CHECK(!line.empty());
        FUZZ_CHECK(line.find('\n') == std::string::npos && line.find('\0') == std::string::npos);
    }

    brisk::ChannelLines whole;
    whole.take(text);
    FUZZ_CHECK(whole.finish(peerClosed) == lines);
    // Nothing is left over for a next use.
    FUZZ_CHECK(chunked.finish(true).empty());
    return 0;
}
