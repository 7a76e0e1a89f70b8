// The engine's output arrives in chunks of any size: the lines must not depend on where the
// chunks were cut, and no line or unfinished rest may outgrow the bound.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "engine/line_splitter.h"
#include "fuzz/fuzz_check.h"

namespace {

void checkLine(const std::string& line) {
    FUZZ_CHECK(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
    FUZZ_CHECK(line.size() <= brisk::LineSplitter::kMaxPending);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRemainingBytesAsString();
    FuzzedDataProvider cuts(data, size);

    brisk::LineSplitter chunked;
    std::vector<std::string> chunkedLines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = cuts.ConsumeIntegralInRange<std::size_t>(1, 64);
        chunked.feed(std::string_view(text).substr(at, length), [&](const std::string& line) {
            checkLine(line);
            chunkedLines.push_back(line);
        });
        FUZZ_CHECK(chunked.pending().size() <= brisk::LineSplitter::kMaxPending);
        at += length;
    }

    // Each chunk is cut at its first zero byte, so only text without one splits the same whole.
    if (text.find('\0') == std::string::npos) {
        brisk::LineSplitter whole;
        std::vector<std::string> wholeLines;
        whole.feed(text, [&](const std::string& line) { wholeLines.push_back(line); });
        FUZZ_CHECK(wholeLines == chunkedLines);
        FUZZ_CHECK(whole.pending() == chunked.pending());
    }
    chunked.clear();
    FUZZ_CHECK(chunked.pending().empty());
    return 0;
}
