// Lines of the shell open channel, and paths sent over it: every path that has a request line
// arrives byte for byte.
#include <string>
#include <vector>

#include "app/open_request.h"
#include "fuzz/fuzz_check.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& path : brisk::openRequestPaths(brisk::splitLines(text))) {
        FUZZ_CHECK(!path.empty() && path.find('\0') == std::string::npos);
    }
    if (const auto line = brisk::openRequestLine(text)) {
        FUZZ_CHECK(line->find('\n') == std::string::npos);
        FUZZ_CHECK(brisk::openRequestPath(*line) == text);
        FUZZ_CHECK(brisk::openRequestPath(*line + "\r") == text);
    }
    return 0;
}
